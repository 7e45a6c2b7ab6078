/*
 * Listens to the click events shared by all buttons, so that a single button needs no sound code
 * of its own.
 */
#include "ui/widgets/ClickSounds.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/scene/PerRun.h"
#include "engine/ui/ButtonClicks.h"
#include "engine/ui/Toggle.h"

namespace Vorsa {

namespace {

void Play(const Button& button, const char* sound) {
    // A button that is not animated stays silent, even when its click is refused.
    if (button.animated) Context::SoundPlayer().PlaySound(sound, MasterMixerGroup::SFXCONST, 0.3f);
}

} // namespace

void ClickSounds::OnCreated() {
    auto& clicks = PerRun<ButtonClicks>();
    clicks.Clicked.Add(this, [](const Button& button) { Play(button, button.Get<Toggle>() ? "toggle" : "click"); });
    clicks.Refused.Add(this, [](const Button& button) { Play(button, "deny"); });
}

} // namespace Vorsa
