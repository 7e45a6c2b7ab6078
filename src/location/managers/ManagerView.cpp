/*
 * Shows who runs a workplace, or that the place is vacant. SetManager switches between the two and
 * dresses the figure from the data of the manager's home location, sized for the current one. A
 * click hands the current manager, or null, to the handler.
 */
#include "location/managers/ManagerView.h"

#include "core/audio/SoundPlayer.h"
#include "economy/VorsaContext.h"
#include "economy/setup/LocationData.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/setup/ManagersViewSetup.h"
#include "economy/setup/SettingsHolder.h"
#include "engine/figure/Figure.h"
#include "engine/render/Image.h"
#include "location/LocationController.h"
#include "story/pointers/CustomPointer.h"
#include "story/tutorial/TutorialModule.h"
#include "ui/widgets/Tint2DButton.h"

namespace Vorsa {

// DressAs multiplies this stored scale each time; starting from the current one would pile the
// factors up with each new manager.
void ManagerView::OnLoaded() { _initialSkeletonLocalScale = _skeletonAnimation->GetNode().Scale(); }

void ManagerView::OnCreated() { _button->OnClick.Add(this, &ManagerView::OnClick); }

void ManagerView::OnClick() {
    Context::SoundPlayer().PlaySound("manager_click", MasterMixerGroup::SFXCONST, 0.4f);
    if (_onClick) _onClick(_manager);
}

void ManagerView::SetManager(std::shared_ptr<Manager> manager) {
    _manager = std::move(manager);
    const bool isStaffed = _manager != nullptr;
    _vacancy->SetActive(!isStaffed);
    _bonusIcon->GetNode().SetActive(isStaffed);
    _skeletonAnimation->GetNode().SetActive(isStaffed);
    if (isStaffed) DressAs(*_manager);
}

void ManagerView::SetPointer(TUTOR_NAME_ID id) {
    Context::TutorialModule().UpgradeRobberyPointer().Instantiate<CustomPointer>(&GetNode()).Setup(id);
}

void ManagerView::DressAs(const Manager& manager) const {
    const LocationData& home = VorsaContext::SettingsHolder().LocationDataContainer->Get(manager.LocationType);
    _bonusIcon->picture = home.ManagerViewSetup->GetBonusViewProperties(manager.BonusType).BonusIcon;

    Figure& figure = *_skeletonAnimation;
    const float hereScale = LocationController::Instance()->GetLocationData().ManagerLossyScale;
    // Makes up for the different scales of the two locations: 0.6 at home and 0.3 here give a
    // factor of 2, and a local manager gets 1.
    figure.GetNode().SetScale(_initialSkeletonLocalScale * (home.ManagerLossyScale / hereScale));
    const std::string& skin = home.ManagerViewSetup->GetViewProperties(manager.ViewType).SkinName;
    for (const Config<FigureData>& data : home.ManagerAnimationsAssets) {
        // The first asset that has the skin wins; if none has it, the figure keeps its former data
        // and skin.
        if (!data->FindSkin(skin)) continue;
        figure.SetData(*data);
        figure.SetSkin(skin);
        break;
    }
    // Each has a pace of his own, or the whole building would fidget in step.
    constexpr int Paces = 7;
    // An Id of 9 leaves 2 and gives 0.95; the range is 0.85 to 1.15. abs keeps negative Ids within
    // it.
    figure.Loop("idle", {.timeScale = 0.85f + 0.05f * static_cast<float>(std::abs(manager.Id % Paces))});
}

} // namespace Vorsa
