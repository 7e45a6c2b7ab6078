#pragma once

#include "engine/content/Config.h"
#include "engine/figure/Keys.h"
#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/render/Picture.h"

#include <map>

namespace Vorsa {

/// Where a bone lies relative to its parent.
struct BonePose {
    Affine ToAffine() const { return Affine::From(at, rotation, scale); }

    glm::vec2 at{0};
    float rotation = 0;
    glm::vec2 scale{1};
};

/// A keyed movement of a figure. Bones, slots and pieces are named by their place in the `FigureData`.
struct FigureClip {
    struct BoneKeys {
        size_t bone = 0;
        MotionCurves motion;
    };
    struct SlotKeys {
        Steps<size_t> piece;
        Curve alpha;
    };

    std::string name;
    float length = 0;
    bool mirror = false;
    std::vector<BoneKeys> bones;
    std::map<size_t, SlotKeys> slots;
    ClipEvents events;
};

/// What a file of `Figures/` describes: a skeleton with its skins and clips, shared by all figures that use it.
struct FigureData {
    /// The piece that stands for "draw nothing".
    static constexpr size_t NoPiece = 0;

    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<size_t> parent;
        BonePose setup;
    };
    struct Slot {
        std::string name;
        size_t bone = 0;
        size_t piece = NoPiece;
        Affine offset;
        Color color;
    };
    struct Skin {
        std::string name;
        std::vector<std::string> sheets;
        std::map<std::string, std::string> replacements;
        /// By piece; empty where the skin lacks it.
        std::vector<Picture> pictures;
    };

    /// By file name, such as "Figures/Robber"; it stays valid for the run.
    static const FigureData& Load(std::string_view name);

    /// Null for an unknown name.
    const Skin* FindSkin(std::string_view name) const;
    const FigureClip* FindClip(std::string_view name) const;
    std::optional<size_t> FindBone(std::string_view name) const;
    std::optional<size_t> FindSlot(std::string_view name) const;
    /// Looks a piece up in a skin and then in the default skin.
    Picture Resolve(const Skin& skin, const std::string& piece) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    /// The slots from back to front.
    std::vector<size_t> drawOrder;
    std::vector<std::string> pieces{"none"};
    /// The first is "default".
    std::vector<Skin> skins{Skin{"default", {}, {}, {}}};
    std::vector<FigureClip> clips;
    /// In pixels: around every pose of every clip in every skin, facing either way.
    Rect reach;
};

/// A field names a file of `Figures/`, or holds a figure written in place.
void Read(const Value& value, Config<FigureData>& out, Node* origin);

} // namespace Vorsa
