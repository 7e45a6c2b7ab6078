/*
 * Works out a skeleton at one moment. `Reset` comes first, because it sizes the lists that the
 * other steps index. Clips are then applied one over another, the result may be blended with an
 * earlier pose, and `Solve` comes last to turn the bones into transforms.
 */
#include "engine/figure/Pose.h"

namespace Vorsa {

void Pose::Reset(const FigureData& data) {
    bones.clear();
    for (const FigureData::Bone& bone : data.bones) bones.push_back(bone.setup);
    slots.clear();
    for (const FigureData::Slot& slot : data.slots) slots.push_back({slot.piece, std::nullopt});
}

void Pose::Apply(const FigureData& data, const FigureClip& clip, float time) {
    for (const auto& [index, motion] : clip.bones) {
        const BonePose& setup = data.bones[index].setup;
        BonePose& bone = bones[index];
        // Relative to the set-up, not to the current pose: a set-up x of 10 and a key of 5 give
        // 15, whatever an earlier clip left. Scales multiply instead.
        if (motion.x) bone.at.x = setup.at.x + motion.x.At(time);
        if (motion.y) bone.at.y = setup.at.y + motion.y.At(time);
        if (motion.rotation) bone.rotation = setup.rotation + motion.rotation.At(time);
        if (motion.scaleX) bone.scale.x = setup.scale.x * motion.scaleX.At(time);
        if (motion.scaleY) bone.scale.y = setup.scale.y * motion.scaleY.At(time);
    }
    for (const auto& [index, keys] : clip.slots) {
        if (const size_t* piece = keys.piece.At(time)) slots[index].piece = *piece;
        if (keys.alpha) slots[index].alpha = keys.alpha.At(time);
    }
}

// At progress 0 the bones match the earlier pose, at 1 they keep their own. Both poses must be of
// the same skeleton; slots are not blended.
void Pose::BlendFrom(const Pose& earlier, float progress) {
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose& from = earlier.bones[i];
        BonePose& bone = bones[i];
        bone.at = glm::mix(from.at, bone.at, progress);
        // From 350 to 10 degrees the remainder is 20, so halfway is 360, not 180.
        bone.rotation = from.rotation + std::remainder(bone.rotation - from.rotation, 360.0f) * progress;
        bone.scale = glm::mix(from.scale, bone.scale, progress);
    }
}

void Pose::Solve(const FigureData& data, const Affine& origin) {
    transforms.resize(bones.size());
    // One pass is enough, as a parent always comes before its children.
    for (size_t i = 0; i < bones.size(); ++i) {
        const std::optional<size_t> parent = data.bones[i].parent;
        transforms[i] = (parent ? transforms[*parent] : origin) * bones[i].ToAffine();
    }
}

} // namespace Vorsa
