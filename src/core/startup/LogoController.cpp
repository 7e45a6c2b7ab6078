/*
 * Joins two waits that run side by side: the logo's timer, and the chain of consent, migration and
 * background loading. The timer sets a flag, the chain leaves a load that may not activate yet,
 * and the frame update releases it once both are there.
 */
#include "core/startup/LogoController.h"

#include "core/Context.h"
#include "core/scenes/SceneLoader.h"
#include "core/services/AnalyticsHelper.h"
#include "core/startup/UserConsentManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "story/tutorial/TutorialModule.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void LogoController::OnStart() {
    _contextObject->SetActive(true);
    PerRun<Screen>().targetFrameRate = 60;
    _versionText->SetText("Logo_version", {Context::AppVersion});
    Invoke(_logoDuration, [this] { EnableLoad(); });
    UserConsentManager::Instance().HandleGdpr([this] { OnConsentConfirmed(); });
}

void LogoController::OnConsentConfirmed() {
    Context::AnalyticsHelper().Initialize();
    Context::TutorialModule().Initialize();
    Context::TutorialModule().Migrator().Migrate([this] { LoadMainSceneAsync(); });
}

void LogoController::LoadMainSceneAsync() {
    _load = Context::SceneLoader().LoadSceneAsync("MainScene");
    // Held back, or a load that finishes early would replace the logo before its time is up.
    _load->allowActivation = false;
}

void LogoController::OnFrame() {
    if (_load && _canLoad) _load->allowActivation = true;
}

} // namespace Vorsa
