/*
 * Turns notifications into bytes and back: a version byte, a four-byte count, then each
 * notification's fields in a fixed order without names or separators. Writer and Reader mirror
 * each other, so a change to the order or width on one side needs the same change on the other.
 * Reading errors are thrown as std::runtime_error from any depth and end in Deserialize, which
 * then gives up the whole file and not just one entry.
 */
#include "core/notifications/DefaultSerializer.h"

#include "platform/Clock.h"
#include "platform/Files.h"

#include <spdlog/spdlog.h>

namespace Vorsa {

namespace {

constexpr uint8_t Version = 1;
constexpr uintmax_t LargestFileBytes = 1 << 20;

/// A text's length is written seven bits to a byte; the high bit says that another byte follows.
constexpr unsigned LengthBits = 7;
constexpr uint8_t MoreFollows = 0x80;

struct Writer {
    // Shifting puts the lowest byte first whatever the machine's own byte order: an int32_t of 258
    // becomes 02 01 00 00. The argument's type sets the width in the file.
    template <class Integer> void Number(Integer value) {
        for (size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
    }

    // Takes one byte when empty and five when set, so the reader must test the flag before it
    // reads the number.
    void Optional(std::optional<int32_t> value) {
        Number<uint8_t>(value.has_value());
        if (value) Number(*value);
    }

    void Text(std::string_view text) {
        size_t length = text.size();
        // A length of 300 gives AC 02: the low seven bits, 44, with the high bit set, then 300 >>
        // 7 = 2. Lengths below 128 take one byte.
        for (; length >= MoreFollows; length >>= LengthBits) bytes += static_cast<char>(length | MoreFollows);
        bytes += static_cast<char>(length);
        bytes += text;
    }

    std::string bytes;
};

/// No length in the file is trusted further than the bytes that are really there.
struct Reader {
    // The result is a view into the buffer behind rest, so it must not outlive that buffer.
    std::string_view Take(uint64_t count) {
        if (count > rest.size()) throw std::runtime_error("it ends too early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class Integer> Integer Number() {
        uint64_t value = 0;
        // The cast to uint8_t stops a byte such as FF from being sign-extended over the higher
        // bytes where char is signed.
        for (size_t i = 0; i < sizeof(Integer); ++i) value |= uint64_t{static_cast<uint8_t>(Take(1)[0])} << (8 * i);
        return static_cast<Integer>(value);
    }

    std::optional<int32_t> Optional() { return Number<uint8_t>() ? std::optional(Number<int32_t>()) : std::nullopt; }

    std::string Text() {
        uint64_t length = 0;
        // Shifts 0, 7, 14, 21 and 28 allow five bytes, so a damaged run of high bits cannot push
        // the shift past the 64-bit value. AC 02 reads as 44 + (2 << 7) = 300.
        for (unsigned shift = 0; shift < 32; shift += LengthBits) {
            const auto byte = Number<uint8_t>();
            length |= static_cast<uint64_t>(byte & ~MoreFollows) << shift;
            if (!(byte & MoreFollows)) return std::string(Take(length));
        }
        throw std::runtime_error("a text has an impossible length");
    }

    std::string_view rest;
};

GameNotification ReadNotification(Reader& file, uint8_t version) {
    GameNotification notification;
    notification.Id = file.Optional();
    notification.Title = file.Text();
    notification.Body = file.Text();
    notification.Subtitle = file.Text();
    notification.Group = file.Text();
    // Version 0 has no data text; reading one there would swallow the badge and all that follows.
    if (version != 0) notification.Data = file.Text();
    notification.BadgeNumber = file.Optional();
    notification.DeliveryTime = file.Number<int64_t>();
    if (notification.DeliveryTime < 0 || notification.DeliveryTime > MaxTicks)
        throw std::runtime_error("a delivery time is impossible");
    return notification;
}

} // namespace

void DefaultSerializer::Serialize(std::span<const GameNotification> notifications) const {
    Writer file;
    file.Number(Version);
    // The cast fixes the count at the four bytes that Deserialize reads; size_t would write its
    // own width.
    file.Number(static_cast<int32_t>(notifications.size()));
    for (const GameNotification& each : notifications) {
        file.Optional(each.Id);
        for (const std::string* text : {&each.Title, &each.Body, &each.Subtitle, &each.Group, &each.Data})
            file.Text(*text);
        file.Optional(each.BadgeNumber);
        // With no delivery time, value() throws before ReplaceFile is reached, so the file on disk
        // is not replaced.
        file.Number(each.DeliveryTime.value());
    }
    ReplaceFile(_file, file.bytes);
}

std::vector<GameNotification> DefaultSerializer::Deserialize() const {
    try {
        if (!std::filesystem::exists(_file)) return {};
        // Checked before the contents are loaded into memory; a file of exactly 1,048,576 bytes
        // still passes.
        if (std::filesystem::file_size(_file) > LargestFileBytes) throw std::runtime_error("it is too large");

        const std::string bytes = ReadWholeFile(_file).value_or("");
        Reader file{bytes};
        const auto version = file.Number<uint8_t>();
        std::vector<GameNotification> notifications;
        // Nothing is reserved from the count, since it may be damaged: too large a count ends in
        // an exception when the bytes run out, and a negative one reads nothing.
        for (auto left = file.Number<int32_t>(); left > 0; --left)
            notifications.push_back(ReadNotification(file, version));
        return notifications;
    } catch (const std::runtime_error& error) {
        spdlog::warn("[DefaultSerializer] {} cannot be read : {}", _file.string(), error.what());
        return {};
    }
}

} // namespace Vorsa
