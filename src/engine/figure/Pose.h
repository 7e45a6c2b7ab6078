#pragma once

#include "engine/figure/FigureData.h"

namespace Vorsa {

/// A skeleton at one moment. Once it has held a skeleton, working it out again allocates nothing.
struct Pose {
    struct Slot {
        size_t piece = FigureData::NoPiece;
        /// Set where a clip keys it.
        std::optional<float> alpha;
    };

    /// To the set-up pose.
    void Reset(const FigureData& data);
    /// Replaces what the clip keys, and leaves the rest.
    void Apply(const FigureData& data, const FigureClip& clip, float time);
    /// Takes the bones part of the way back to another pose, turning each the shorter way.
    void BlendFrom(const Pose& earlier, float progress);
    /// Works out `transforms` from `bones`.
    void Solve(const FigureData& data, const Affine& origin = {});
    Affine PlacementOf(const FigureData::Slot& slot) const { return transforms[slot.bone] * slot.offset; }

    std::vector<BonePose> bones;
    std::vector<Slot> slots;
    std::vector<Affine> transforms;
};

} // namespace Vorsa
