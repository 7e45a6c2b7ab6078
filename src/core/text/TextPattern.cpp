/*
 * Builds a text by copying a pattern and replacing its placeholders with arguments. A placeholder
 * is cut into index, width and number pattern, the argument turns itself into text, and the width
 * pads the result. A placeholder that cannot be read travels up as an empty optional and becomes
 * an exception, which the variant for text tables turns into a log entry and the raw pattern.
 */
#include "core/text/TextPattern.h"

#include "core/text/NumberText.h"
#include "engine/scene/PerRun.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <optional>
#include <set>
#include <stdexcept>

namespace Vorsa {

namespace {

/// Takes the text from `separator` on off the end of `text`, and gives what follows the separator.
std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

std::optional<int16_t> ReadInteger(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    int16_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "1x", an empty text, a trailing space or a value beyond
    // 16 bits gives nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<std::string> FillPlaceholder(std::string_view placeholder, const TextArguments& arguments) {
    // The number pattern has to come off first, as it may hold a comma of its own: in "{0:#,0}"
    // that comma groups thousands and is no width. "{0,5:00}" leaves "0,5", then width 5 and index
    // 0.
    const std::string_view numberPattern = CutAt(placeholder, ':').value_or("");
    const auto width = ReadInteger(CutAt(placeholder, ',').value_or("0"));
    const auto index = ReadInteger(placeholder);
    if (!width || !index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;

    const std::string text = arguments[static_cast<size_t>(*index)].ToText(numberPattern);
    // A negative width pads on the right, a positive one on the left, and 0 not at all. Both signs
    // promote the 16-bit value to `int`, so even -32768 can be negated.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, +*width);
}

} // namespace

TextArgument::TextArgument(float number) : _value(0.0) {
    // 0.1f is to read "0.1", not the 0.100000001490116 that it is as a double.
    const std::string text = NumberText::Stored(number);
    // Needs the `double` alternative to be active already, which the initializer sees to;
    // `std::get` would throw otherwise.
    std::from_chars(text.data(), text.data() + text.size(), std::get<double>(_value));
}

std::string TextArgument::ToText(std::string_view numberPattern) const {
    // Without a pattern the integer is written directly and keeps all its digits; the way through
    // `double` keeps 15.
    if (const auto* whole = std::get_if<int64_t>(&_value))
        return numberPattern.empty() ? std::to_string(*whole)
                                     : NumberText::Format(static_cast<double>(*whole), numberPattern);
    if (const auto* number = std::get_if<double>(&_value)) return NumberText::Format(*number, numberPattern);
    return std::get<std::string>(_value);
}

std::string FillPattern(std::string_view pattern, const TextArguments& arguments) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        if (character != '{' && character != '}') {
            result += character;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == character) {
            // Takes the second brace of the pair as well, so it cannot open or close a
            // placeholder.
            result += pattern[++at];
        } else {
            // A closing brace met here has no opening one and is treated like a placeholder
            // without an end.
            const size_t end = character == '{' ? pattern.find('}', at) : std::string_view::npos;
            const auto text = end == std::string_view::npos
                                  ? std::nullopt
                                  : FillPlaceholder(pattern.substr(at + 1, end - at - 1), arguments);
            if (!text)
                throw std::invalid_argument(
                    fmt::format("The pattern \"{}\" cannot be filled with {} arguments", pattern, arguments.size()));
            result += *text;
            // The loop's own step then moves past the closing brace.
            at = end;
        }
    }
    return result;
}

namespace {

/// The failures logged so far: a label that cannot be filled is drawn again and again.
struct ReportedPatterns {
    std::set<std::string, std::less<>> messages;
};

} // namespace

std::string FillTextPattern(std::string_view pattern, const TextArguments& arguments) {
    try {
        return FillPattern(pattern, arguments);
    } catch (const std::invalid_argument& error) {
        // The message contains the pattern and the number of arguments, so the same failure is
        // logged once while this set lives.
        if (PerRun<ReportedPatterns>().messages.emplace(error.what()).second)
            spdlog::error("[TextPattern] {}", error.what());
        return std::string(pattern);
    }
}

} // namespace Vorsa
