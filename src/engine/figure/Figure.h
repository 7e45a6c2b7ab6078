#pragma once

#include "engine/figure/ClipTrack.h"
#include "engine/figure/FigureData.h"
#include "engine/render/Graphic.h"

namespace Vorsa {

/// Draws a cut-out skeleton on its node's origin and plays clips on two tracks. Every event and completion fires
/// exactly once however large the step, and anything here may be called from their listeners. Off screen it keeps time
/// but is not posed. An unknown clip, skin, slot or bone is an error.
class Figure : public Graphic {
public:
    /// Replaces the track's clip and whatever waited behind it. A clip that has ended holds its last pose.
    void Play(std::string_view clip, Playback playback = {});
    void Loop(std::string_view clip, Playback playback = {});
    /// Plays the clip after those on the track; a looping one finishes its lap first.
    void Queue(std::string_view clip, Playback playback = {});
    /// Blends a track away.
    void Empty(size_t track, float mix = 0);
    /// Stops both tracks at once, with no completion.
    void ClearTracks();
    /// Changes the time scale of the clip that plays.
    void SetTrackTimeScale(size_t track, float scale) { _tracks.at(track).SetTimeScale(scale); }

    /// Empty when the track has no clip.
    std::string_view CurrentClip(size_t track = 0) const;
    float ClipTime(size_t track = 0) const { return _tracks.at(track).Time(); }
    bool HasClip(std::string_view name) const { return figure->FindClip(name) != nullptr; }
    /// In seconds, at time scale 1.
    float ClipLength(std::string_view name) const { return RequireClip(name).length; }

    const std::string& Skin() const { return skin; }
    void SetSkin(std::string_view name);
    /// Replaces the slot's own alpha; an alpha that a clip keys is multiplied by it.
    void SetSlotAlpha(std::string_view slot, float alpha);
    /// Shows a piece of the present skin, a picture or "none" in the slot, whatever the clips key.
    void SetSlotPiece(std::string_view slot, const std::string& piece);
    /// Takes back all that the two above have set.
    void SetToSetupPose();

    const FigureData& Data() const { return *figure; }
    /// Changes the skeleton: no clip, the default skin and the set-up pose.
    void SetData(const FigureData& data);

    /// Where a bone is now, as a `Node::Position`.
    glm::vec2 BonePosition(std::string_view bone) const;
    /// What a slot shows now; no picture while it is transparent.
    Picture ShownIn(std::string_view slot) const;

    std::optional<Rect> DrawnArea() const override;
    void Draw(Painter& painter) override;

    /// A clip has passed one of its named events; carries the event's name.
    Event<std::string_view> Signalled;
    /// A clip has reached its end, or the end of a lap; carries the clip's name.
    Event<std::string_view> Completed;

    float timeScale = 1;
    /// Ignores the game's time scale.
    bool realTime = false;
    /// Flips the figure, on top of what the clip of track 0 does.
    bool mirrored = false;
    /// From the node's origin to the figure's, in the node's coordinates.
    glm::vec2 offset{0};

private:
    struct SlotOverride {
        std::optional<float> alpha;
        std::optional<Picture> picture;
    };
    struct SlotLook {
        Picture picture;
        Color color;
    };

    void OnLoaded() override;
    void OnAnimate() override;

    const FigureClip& RequireClip(std::string_view name) const;
    size_t RequireSlot(std::string_view name) const;
    /// Valid until any figure is posed again.
    const Pose& CurrentPose() const;
    SlotLook LookOf(size_t slot, const Pose& pose) const;

    Config<FigureData> figure;
    std::string skin = "default";
    /// Played from the start.
    std::string clip;
    bool loop = true;

    const FigureData::Skin* _skin = nullptr;
    std::vector<SlotOverride> _overrides;
    std::array<ClipTrack, 2> _tracks;

    BOOST_DESCRIBE_CLASS(Figure, (Graphic), (timeScale, realTime, mirrored, offset), (), (figure, skin, clip, loop))
};

} // namespace Vorsa
