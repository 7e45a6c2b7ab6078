#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Image;
class LocalizedText;
struct BonusSetData;
struct Manager;

/// A place for one item of an opened chest.
class ChestViewSlot : public Component {
public:
    /// The scale that an item has here.
    float SlotScale = 1;
    BOOST_DESCRIBE_CLASS(ChestViewSlot, (Component), (SlotScale), (), ())
};

/// A pack of bonuses out of a chest.
class ChestBonusSetView : public Component {
public:
    void Setup(const BonusSetData& set);

private:
    Ref<Image> _fullImage;
    BOOST_DESCRIBE_CLASS(ChestBonusSetView, (Component), (), (), (_fullImage))
};

/// A special manager out of a chest, as the manager's own location pictures them.
class ManagerSetItem : public Component {
public:
    void Setup(const Manager& manager);

private:
    Ref<Image> _faceImage;
    Ref<Image> _bonusImage;
    Ref<LocalizedText> _nameText;
    BOOST_DESCRIBE_CLASS(ManagerSetItem, (Component), (), (), (_faceImage, _bonusImage, _nameText))
};

} // namespace Vorsa
