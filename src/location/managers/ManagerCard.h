#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Image;
class LocalizedText;
class ManagersViewSetup;
struct Manager;

/// A manager's face, name and skill, as the lists and the statistics show them.
class ManagerCard : public Component {
public:
    void Show(const ManagersViewSetup& viewSetup, const Manager& manager);

private:
    Ref<Image> _iconImage;
    Ref<LocalizedText> _nameText;
    Ref<Image> _bonusIconImage;
    Ref<LocalizedText> _bonusText;
    BOOST_DESCRIBE_CLASS(ManagerCard, (Component), (), (), (_iconImage, _nameText, _bonusIconImage, _bonusText))
};

} // namespace Vorsa
