#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class LocalizedText;
class SceneLoad;

/// Runs the first scene: switches the context on, passes the consent step, migrates the save, and loads the main scene
/// in the background. That appears when it is ready, but not before the logo has had its time.
class LogoController : public Component {
    void OnStart() override;
    void OnFrame() override;

    void OnConsentConfirmed();
    void EnableLoad() { _canLoad = true; }
    void LoadMainSceneAsync();

    Ref<LocalizedText> _versionText;
    /// In seconds.
    float _logoDuration = 3;
    Ref<Node> _contextObject;
    std::shared_ptr<SceneLoad> _load;
    bool _canLoad = false;

    BOOST_DESCRIBE_CLASS(LogoController, (Component), (), (), (_versionText, _logoDuration, _contextObject))
};

} // namespace Vorsa
