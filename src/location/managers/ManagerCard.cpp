/*
 * Fills a card with a manager's portrait, name and skill, taking the pictures from the view set-up
 * it is given.
 */
#include "location/managers/ManagerCard.h"

#include "economy/setup/ManagersViewSetup.h"
#include "engine/render/Image.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void ManagerCard::Show(const ManagersViewSetup& viewSetup, const Manager& manager) {
    const ManagerBonusViewProperties& skill = viewSetup.GetBonusViewProperties(manager.BonusType);
    _iconImage->picture = viewSetup.GetViewProperties(manager.ViewType).FaceIcon;
    _nameText->SetText(manager.NameKey);
    _bonusIconImage->picture = skill.BonusIcon;
    // The bonus is a fraction: 0.25 is multiplied to 25 and shown with a percent sign.
    _bonusText->SetText(skill.DescriptionKey, {TextArgument(manager.BonusValue * 100).ToText() + "%"});
}

} // namespace Vorsa
