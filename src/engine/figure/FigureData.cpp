/*
 * Builds a figure's data from a content value and finds its parts by name. The reader starts from
 * a copy of the finished data named by `from`, which overwrites everything and so comes first, and
 * then merges in its own bones, slots, skins and clips. That order matters, since slots name bones
 * and clips name both. Parts refer to one another by index into their lists. Once all names are
 * known, the pieces are resolved to pictures for the skins, and those pictures are used to measure
 * how far the figure can reach.
 */
#include "engine/figure/FigureData.h"

#include "engine/content/Read.h"
#include "engine/figure/Pose.h"

#include <algorithm>

namespace Vorsa {
namespace {

template <class T> std::optional<size_t> IndexOf(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

template <class T> size_t Require(const std::vector<T>& list, const std::string& name, const Value& where) {
    const auto index = IndexOf(list, name);
    if (!index) where.Fail("the figure has no '" + name + "'");
    return *index;
}

/// Replaces the item of the same name, or adds it; gives its index.
template <class T> size_t Put(std::vector<T>& list, T item) {
    // A replaced item keeps its index, so indices already stored for it, also in inherited data,
    // stay right.
    const size_t index = IndexOf(list, item.name).value_or(list.size());
    if (index == list.size()) list.emplace_back();
    list[index] = std::move(item);
    return index;
}

template <class T> void ReadIfPresent(const Value& map, std::string_view name, T& out) {
    if (const Value* entry = map.Find(name)) Read(*entry, out, nullptr);
}

BonePose ReadPose(const Value& entry) {
    BonePose pose;
    ReadIfPresent(entry, "at", pose.at);
    ReadIfPresent(entry, "rotation", pose.rotation);
    ReadIfPresent(entry, "scale", pose.scale);
    return pose;
}

/// Adds what one file says to the data that it inherits.
class FigureReader {
public:
    explicit FigureReader(FigureData& data) : _data(data) {}

    void ReadFile(const Value& file) {
        CheckEntries(file, {"from", "bones", "slots", "skins", "clips"});
        if (const Value* base = file.Find("from")) _data = DataOf(PerRun<ContentLibrary>().FileNamedBy(*base));
        if (const Value* bones = file.Find("bones"))
            for (const Value& bone : bones->AsList()) ReadBone(bone);
        if (const Value* slots = file.Find("slots"))
            for (const Value& slot : slots->AsList()) ReadSlot(slot);
        if (const Value* skins = file.Find("skins"))
            for (const Value& skin : skins->AsMap()) ReadSkin(skin);
        if (const Value* clips = file.Find("clips"))
            for (const Value& clip : clips->AsMap()) ReadClip(clip);
        ResolvePieces();
        MeasureReach();
    }

    static const FigureData& DataOf(const Value& file) {
        return PerRun<ContentLibrary>().Cached<FigureData>(file, [&] {
            FigureData data;
            FigureReader(data).ReadFile(file);
            return data;
        });
    }

private:
    void ReadBone(const Value& entry) {
        CheckEntries(entry, {"name", "parent", "at", "rotation", "scale"});
        std::optional<size_t> parent;
        if (const Value* name = entry.Find("parent")) parent = Require(_data.bones, name->AsText(), *name);
        // The whole bone is replaced: an entry that redefines an inherited bone loses the parent
        // and pose that it does not repeat.
        const size_t index = Put(_data.bones, {entry["name"].AsText(), parent, ReadPose(entry)});
        // Only redefining can break this: with hip at 0 and arm at 1, giving hip the parent arm
        // makes the parent 1 and the index 0. A new bone comes after any that Require can find.
        if (parent && *parent >= index) entry.Fail("a bone must come after its parent");
    }

    void ReadSlot(const Value& entry) {
        CheckEntries(entry, {"name", "bone", "piece", "at", "rotation", "scale", "color", "alpha", "before", "after"});
        FigureData::Slot slot;
        slot.name = entry["name"].AsText();
        slot.bone = Require(_data.bones, entry["bone"].AsText(), entry);
        if (const Value* piece = entry.Find("piece")) slot.piece = PieceIndex(*piece);
        slot.offset = ReadPose(entry).ToAffine();
        ReadIfPresent(entry, "color", slot.color);
        ReadIfPresent(entry, "alpha", slot.color.a);
        PlaceSlot(Put(_data.slots, std::move(slot)), entry);
    }

    void PlaceSlot(size_t slot, const Value& entry) {
        auto& order = _data.drawOrder;
        // `drawOrder` holds each slot index once, so a slot that Put has just added has an index
        // equal to its size. A redefined slot keeps its place unless it names a neighbour.
        if (slot == order.size()) order.push_back(slot);
        const Value* after = entry.Find("after");
        const Value* neighbour = after ? after : entry.Find("before");
        if (!neighbour) return;
        // Taken out before the search, so a slot that names itself is not found. With the order 0
        // 1 2, moving slot 2 before 0 leaves 0 1 and then gives 2 0 1.
        std::erase(order, slot);
        const auto place = std::ranges::find(order, Require(_data.slots, neighbour->AsText(), *neighbour));
        if (place == order.end()) neighbour->Fail("a slot cannot be its own neighbour");
        order.insert(after ? place + 1 : place, slot);
    }

    void ReadSkin(const Value& entry) {
        FigureData::Skin skin;
        skin.name = entry.key;
        if (entry.IsMap()) {
            CheckEntries(entry, {"sheets", "pieces"});
            ReadIfPresent(entry, "sheets", skin.sheets);
            ReadIfPresent(entry, "pieces", skin.replacements);
        } else {
            Read(entry, skin.sheets, nullptr);
        }
        for (const std::string& sheet : skin.sheets)
            if (!Picture::SheetExists(sheet)) entry.Fail("unknown sheet '" + sheet + "'");
        // Stored before its replacements are checked, since Resolve tells the first skin by its
        // address and a local copy would not match.
        const size_t index = Put(_data.skins, std::move(skin));
        for (const auto& [piece, replacement] : _data.skins[index].replacements)
            if (replacement != "none" && !_data.Resolve(_data.skins[index], piece))
                entry.Fail("unknown picture '" + replacement + "'");
    }

    void ReadClip(const Value& entry) {
        CheckEntries(entry, {"from", "length", "mirror", "bones", "slots", "events"});
        FigureClip clip;
        // The base is looked up before this clip is stored, so a clip may name its own inherited
        // version in `from` and change only parts of it.
        if (const Value* base = entry.Find("from"))
            clip = _data.clips[Require(_data.clips, base->AsText(), *base)];
        else
            Read(entry["length"], clip.length, nullptr);
        clip.name = entry.key;
        // The length must be settled before the keys and events, which are read against it.
        ReadIfPresent(entry, "length", clip.length);
        ReadIfPresent(entry, "mirror", clip.mirror);
        if (clip.length <= 0) entry.Fail("a clip must have a length");

        if (const Value* bones = entry.Find("bones"))
            for (const Value& bone : bones->AsMap()) ReadBoneKeys(bone, clip);
        if (const Value* slots = entry.Find("slots"))
            for (const Value& slot : slots->AsMap()) ReadSlotKeys(slot, clip);
        // Events replace the copied list as a whole, whereas bones and slots are merged into the
        // copied keys.
        if (const Value* events = entry.Find("events")) clip.events = ReadEvents(*events, clip.length);
        Put(_data.clips, std::move(clip));
    }

    void ReadBoneKeys(const Value& channels, FigureClip& clip) const {
        const size_t bone = Require(_data.bones, channels.key, channels);
        const auto copied = std::ranges::find(clip.bones, bone, &FigureClip::BoneKeys::bone);
        auto& keys = copied != clip.bones.end() ? *copied : clip.bones.emplace_back(FigureClip::BoneKeys{bone, {}});
        for (const Value& channel : channels.AsMap())
            if (channel.key != "ease" && !keys.motion.Read(channel, clip.length, ReadEase(channels)))
                channel.Fail("unknown channel '" + channel.key + "'");
    }

    void ReadSlotKeys(const Value& channels, FigureClip& clip) {
        CheckEntries(channels, {"piece", "alpha", "ease"});
        auto& keys = clip.slots[Require(_data.slots, channels.key, channels)];
        if (const Value* alpha = channels.Find("alpha")) keys.alpha = Curve(*alpha, clip.length, ReadEase(channels));
        if (const Value* piece = channels.Find("piece"))
            keys.piece = Steps<size_t>(*piece, clip.length, [this](const Value& name) { return PieceIndex(name); });
    }

    size_t PieceIndex(const Value& name) {
        if (name.IsNone()) return FigureData::NoPiece;
        auto& pieces = _data.pieces;
        // A piece is known by its place in `pieces`, which grows as new names turn up;
        // ResolvePieces gives each skin its pictures in the same order.
        const size_t index = std::ranges::find(pieces, name.AsText()) - pieces.begin();
        if (index == pieces.size()) pieces.push_back(name.text);
        _namedHere.emplace(index, &name);
        return index;
    }

    // Rebuilds the inherited skins too, since this file may have added pieces or changed the skin
    // that they fall back on. A piece named here passes if at least one skin has a picture for it.
    void ResolvePieces() {
        for (FigureData::Skin& skin : _data.skins) {
            skin.pictures.clear();
            for (const std::string& piece : _data.pieces) skin.pictures.push_back(_data.Resolve(skin, piece));
        }
        for (const auto& named : _namedHere) {
            const auto hasIt = [&](const FigureData::Skin& skin) { return bool(skin.pictures[named.first]); };
            if (std::ranges::none_of(_data.skins, hasIt))
                named.second->Fail("no skin has the piece '" + named.second->text + "'");
        }
    }

    void MeasureReach() {
        constexpr int Samples = 12;
        constexpr float MarginPixels = 24;
        std::vector<Rect> pieceBounds(_data.pieces.size());
        // The bounds of a piece join its pictures in all skins, so the reach does not depend on
        // the skin worn.
        for (const FigureData::Skin& skin : _data.skins)
            for (size_t i = 0; i < pieceBounds.size(); ++i)
                pieceBounds[i] = pieceBounds[i].Union(skin.pictures[i].Bounds());

        Rect reach;
        Pose pose;
        const auto include = [&] {
            pose.Solve(_data);
            for (size_t i = 0; i < _data.slots.size(); ++i)
                reach = reach.Union(pose.PlacementOf(_data.slots[i]) * pieceBounds[pose.slots[i].piece]);
        };
        pose.Reset(_data);
        include();
        for (const FigureClip& clip : _data.clips)
            for (int i = 0; i <= Samples; ++i) {
                // Twelve steps give 13 moments with both ends: a clip of 0.6 seconds is posed
                // every 0.05.
                pose.Reset(_data);
                pose.Apply(_data, clip, clip.length * static_cast<float>(i) / Samples);
                include();
            }
        // Makes the reach even about x 0, since a figure may be mirrored: -20 to 50 joins -50 to
        // 20 and gives -50 to 50 before the margin.
        _data.reach = reach.Union({{-reach.max.x, 0}, {-reach.min.x, 0}}).Grown(glm::vec2(MarginPixels));
    }

    FigureData& _data;
    /// Inherited clips may name pieces that this file's skins lack, so only its own names are checked.
    std::map<size_t, const Value*> _namedHere;
};

} // namespace

const FigureData& FigureData::Load(std::string_view name) {
    return FigureReader::DataOf(PerRun<ContentLibrary>().File(name));
}

const FigureData::Skin* FigureData::FindSkin(std::string_view name) const {
    const auto index = IndexOf(skins, name);
    return index ? &skins[*index] : nullptr;
}

const FigureClip* FigureData::FindClip(std::string_view name) const {
    const auto index = IndexOf(clips, name);
    return index ? &clips[*index] : nullptr;
}

std::optional<size_t> FigureData::FindBone(std::string_view name) const { return IndexOf(bones, name); }
std::optional<size_t> FigureData::FindSlot(std::string_view name) const { return IndexOf(slots, name); }

// Searches the skin's sheets in order, under the replaced name if there is one. A name with a
// slash is looked up as it stands, without the sheets or the fallback.
Picture FigureData::Resolve(const Skin& skin, const std::string& piece) const {
    const auto replacement = skin.replacements.find(piece);
    const std::string& name = replacement == skin.replacements.end() ? piece : replacement->second;
    if (name == "none") return {};
    if (name.find('/') != std::string::npos) return Picture::Find(name);
    for (const std::string& sheet : skin.sheets)
        if (const Picture picture = Picture::Find(std::string(sheet).append("/").append(name))) return picture;
    // The first skin is the fallback. It is asked for the name after replacement, which it may
    // replace again, and the search ends with it.
    return &skin == &skins.front() ? Picture() : Resolve(skins.front(), name);
}

// A text names a file; a value of another kind is a figure written in place, built and cached
// under that value.
void Read(const Value& value, Config<FigureData>& out, Node*) {
    if (value.IsNone())
        out = {};
    else
        out = &FigureReader::DataOf(value.IsText() ? PerRun<ContentLibrary>().FileNamedBy(value) : value);
}

} // namespace Vorsa
