#include "location/map/Journey.h"

#include "core/Context.h"
#include "core/audio/AudioMixerController.h"
#include "core/audio/SoundPlayer.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Scenes.h"

namespace Vorsa {

Journey::Journey(std::string sceneName, float fadeSeconds)
    : _load(Context::SceneLoader().LoadSceneAsync(std::move(sceneName))), _fadeSeconds(fadeSeconds) {
    _load->allowActivation = false;
    Context::AudioMixerController().SetSlowMuteMixerGroup(MasterMixerGroup::SFX, fadeSeconds);
    Context::SoundPlayer().PlaySound("teleport", MasterMixerGroup::SFXCONST, 0.4F);
}

void Journey::Arrive() const {
    // First, so that a listener's error cannot strand the player; the scene only changes at the end of the frame.
    _load->allowActivation = true;
    Context::AudioMixerController().SetSlowUnMuteMixerGroup(MasterMixerGroup::SFX, _fadeSeconds);
    Messenger::Broadcast(MessageKeys::LocationButtonPressed);
}

} // namespace Vorsa
