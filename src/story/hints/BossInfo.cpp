#include "story/hints/BossInfo.h"

#include "core/Context.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"
#include "story/tutorial/TutorialModule.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

namespace {
constexpr float FadeSeconds = 0.25f;
}

void BossInfo::OnCreated() {
    for (const auto& piece : {_bigCloud, _medCloud, _minCloud}) piece->alpha = 0;
    Context::TutorialModule().InjectBossInfoComponent(this);
}

void BossInfo::MarkInfo(std::string messageKey) {
    _messageKey = std::move(messageKey);
    Disable().OnComplete([this] { Enable(); });
}

void BossInfo::Enable() {
    _info->SetText(_messageKey);
    Fade(*_minCloud, 1, 0);
    Fade(*_medCloud, 1, 1);
    Fade(*_bigCloud, 1, 2);
}

Tween BossInfo::Disable() {
    Fade(*_bigCloud, 0, 0);
    Fade(*_medCloud, 0, 1);
    return Fade(*_minCloud, 0, 2);
}

Tween BossInfo::Fade(Group& piece, float alpha, int place) const {
    const float seconds = FadeSeconds * _animationSpeedScale;
    Tweens::Kill(piece);
    return Tweens::Fade(piece, alpha, seconds).SetDelay(static_cast<float>(place) * seconds);
}

} // namespace Vorsa
