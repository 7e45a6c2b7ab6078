/*
 * Reveals a label's text gradually, over the length of a voice clip or, without one, over the
 * preset duration.
 */
#include "story/comics/ComicsTextView.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Label.h"
#include "engine/scene/Time.h"
#include "story/comics/ComicsController.h"
#include "ui/localization/LocaleHelper.h"

namespace Vorsa {

namespace {
constexpr float VoiceVolume = 0.4f;
}

void ComicsTextView::OnStart() {
    auto& label = GetNode().Require<Label>();
    label.SetText(Context::LocaleHelper().GetText(_textKey));
    label.visibleCharacters = 0;
    Invoke(_delay, [this] { Speak(); });
}

void ComicsTextView::Speak() {
    // Set before a voice is drawn, so the text is typed even when no number is left or no source
    // comes back.
    _active = true;
    const std::optional<int> number = GetNode().GetInParents<ComicsController>()->DrawVoice(_isWomanSpeech);
    if (!number) return;
    _voice = "speech_" + std::to_string(*number);
    _audioSource = Context::SoundPlayer().PlaySound(_voice, MasterMixerGroup::SFXCONST, VoiceVolume);
    if (_audioSource) _duration = _audioSource->ClipLength();
}

void ComicsTextView::OnFrame() {
    if (!_active) return;
    _timer += Time::Delta();
    if (_timer < _duration) {
        auto& label = GetNode().Require<Label>();
        // Two seconds into a clip of five, a text of 40 characters shows 16.
        label.visibleCharacters = static_cast<int>(_timer / _duration * static_cast<float>(label.CharacterCount()));
        return;
    }
    // Sources are pooled: by now this one may be playing something else.
    if (_audioSource && _audioSource->clip.name == _voice) _audioSource->Stop();
    ShowNow();
}

void ComicsTextView::ShowNow() {
    // Drops a Speak that is still waiting; it would set _active again and retype a text that is
    // already complete.
    CancelInvokes();
    GetNode().Require<Label>().visibleCharacters.reset();
    _active = false;
    _shown = true;
}

} // namespace Vorsa
