/*
 * Turns the state of two clip tracks into a drawn skeleton. OnAnimate only moves the tracks' time
 * and raises their events; the pose is worked out anew by CurrentPose when Draw, BonePosition or
 * ShownIn asks for it, and LookOf then settles a slot's picture and alpha from the skin, the keys
 * and the overrides. `_skin` and the tracks point into the figure's data and `_overrides` has one
 * entry per slot, so all three must be set again when the data changes.
 */
#include "engine/figure/Figure.h"

#include "engine/figure/Pose.h"
#include "engine/render/Painter.h"
#include "engine/scene/PerRun.h"

#include <fmt/format.h>

namespace Vorsa {
namespace {

/// Figures are posed one at a time, as they are drawn, so they share the space for it.
struct PoseSpace {
    Pose pose;
    Pose scratch;
};

[[noreturn]] void ThrowUnknown(std::string_view what, std::string_view name) {
    throw std::invalid_argument(fmt::format("the figure has no {} '{}'", what, name));
}

} // namespace

void Figure::OnLoaded() {
    // Without a figure `_skin` and `_overrides` stay unset; Draw and DrawnArea allow for that, but
    // looking up a clip, slot or bone needs a figure.
    if (!figure) return;
    SetSkin(skin);
    SetToSetupPose();
    if (!clip.empty()) Play(clip, {.loop = loop});
}

void Figure::OnAnimate() {
    // A negative scale counts as 0, since tracks only run forwards.
    const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * std::max(timeScale, 0.0f);
    for (ClipTrack& track : _tracks) track.Advance(seconds, Signalled, Completed);
}

void Figure::Play(std::string_view name, Playback playback) {
    ClipTrack& track = _tracks.at(playback.track);
    track.Play(&RequireClip(name), std::move(playback));
}

void Figure::Loop(std::string_view name, Playback playback) {
    playback.loop = true;
    Play(name, std::move(playback));
}

void Figure::Queue(std::string_view name, Playback playback) {
    ClipTrack& track = _tracks.at(playback.track);
    track.Queue(&RequireClip(name), std::move(playback));
}

void Figure::Empty(size_t track, float mix) { _tracks.at(track).Play(nullptr, {.mix = mix}); }

void Figure::ClearTracks() {
    for (ClipTrack& track : _tracks) track.Clear();
}

std::string_view Figure::CurrentClip(size_t track) const {
    const FigureClip* current = _tracks.at(track).Clip();
    return current ? std::string_view(current->name) : std::string_view();
}

void Figure::SetSkin(std::string_view name) {
    const FigureData::Skin* found = figure->FindSkin(name);
    if (!found) ThrowUnknown("skin", name);
    _skin = found;
    // Assigned last, as `name` may be a view of `skin` itself, which OnLoaded passes.
    skin = found->name;
}

void Figure::SetSlotAlpha(std::string_view slot, float alpha) { _overrides[RequireSlot(slot)].alpha = alpha; }

void Figure::SetSlotPiece(std::string_view slot, const std::string& piece) {
    const size_t index = RequireSlot(slot);
    // Resolved against the skin of this moment; a later SetSkin leaves the picture as it is.
    const Picture picture = figure->Resolve(*_skin, piece);
    if (!picture && piece != "none") ThrowUnknown("piece", piece);
    _overrides[index].picture = picture;
}

void Figure::SetToSetupPose() { _overrides.assign(figure->slots.size(), {}); }

void Figure::SetData(const FigureData& data) {
    figure = &data;
    // The tracks hold clips of the old data, so they are emptied with a mix of 0, which keeps an
    // old clip from being blended.
    ClearTracks();
    SetSkin("default");
    SetToSetupPose();
}

glm::vec2 Figure::BonePosition(std::string_view bone) const {
    const auto index = figure->FindBone(bone);
    if (!index) ThrowUnknown("bone", bone);
    return GetNode().Transform() * CurrentPose().transforms[*index].origin;
}

Picture Figure::ShownIn(std::string_view slot) const {
    const SlotLook look = LookOf(RequireSlot(slot), CurrentPose());
    return look.color.a > 0 ? look.picture : Picture();
}

std::optional<Rect> Figure::DrawnArea() const {
    // No mirroring is needed here: `reach` already covers both ways the figure can face.
    return figure ? Affine::From(offset, 0, glm::vec2(GetNode().PixelSize())) * figure->reach : Rect{};
}

void Figure::Draw(Painter& painter) {
    if (!figure) return;
    const Pose& pose = CurrentPose();
    for (const size_t slot : figure->drawOrder)
        if (const SlotLook look = LookOf(slot, pose); look.color.a > 0)
            painter.Draw(look.picture, pose.PlacementOf(figure->slots[slot]), look.color);
}

const FigureClip& Figure::RequireClip(std::string_view name) const {
    const FigureClip* found = figure->FindClip(name);
    if (!found) ThrowUnknown("clip", name);
    return *found;
}

size_t Figure::RequireSlot(std::string_view name) const {
    const auto index = figure->FindSlot(name);
    if (!index) ThrowUnknown("slot", name);
    return *index;
}

const Pose& Figure::CurrentPose() const {
    auto& [pose, scratch] = PerRun<PoseSpace>();
    pose.Reset(*figure);
    // Track 1 is applied over the result of track 0.
    for (const ClipTrack& track : _tracks) track.Apply(*figure, pose, scratch);

    const FigureClip* base = _tracks[0].Clip();
    // The two flips cancel: a mirrored figure playing a mirrored clip is drawn as if neither were
    // set.
    const bool flipped = mirrored != (base && base->mirror);
    pose.Solve(*figure, Affine::From(offset, 0, glm::vec2(flipped ? -1 : 1, 1) * GetNode().PixelSize()));
    return pose;
}

Figure::SlotLook Figure::LookOf(size_t index, const Pose& pose) const {
    const FigureData::Slot& slot = figure->slots[index];
    const auto& [piece, keyedAlpha] = pose.slots[index];
    const SlotOverride& set = _overrides[index];

    Picture picture = _skin->pictures[piece];
    // A character without, say, a blinking head keeps its usual one.
    if (!picture && piece != FigureData::NoPiece) picture = _skin->pictures[slot.piece];
    // A keyed 0.5 with an override of 0.4 gives 0.2; without a key the 0.4 stands in place of the
    // slot's own alpha.
    const float alpha = keyedAlpha ? *keyedAlpha * set.alpha.value_or(1) : set.alpha.value_or(slot.color.a);
    return {set.picture.value_or(picture), slot.color.WithAlpha(alpha)};
}

} // namespace Vorsa
