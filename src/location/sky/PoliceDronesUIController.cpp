/*
 * Turns the drones' damage and destruction messages into short-lived labels on the interface. A
 * message makes a new label under this node, which is placed over the drone and then set up; from
 * there the label runs its own tweens and destroys itself, so nothing here keeps track of it.
 */
#include "location/sky/PoliceDronesUIController.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/text/LargeNumber.h"
#include "economy/VorsaContext.h"
#include "economy/setup/SettingsHolder.h"
#include "engine/render/Label.h"
#include "engine/tween/Tweens.h"
#include "location/sky/PoliceDrone.h"
#include "location/sky/PoliceDronesSettings.h"

#include <numbers>

namespace Vorsa {

void PoliceDroneUIMessage::Setup(double value) {
    const PoliceDronesSettings& settings = *VorsaContext::SettingsHolder().PoliceDronesSettings;
    Node& node = GetNode();
    _text->SetText("+" + LargeNumber::ToString(value));

    // A sine that dies away with (1 - t) squared, so the scale ends at exactly 1. With the default
    // settings t = 0.1 gives 1 + 1.5 * 0.81 = 2.215 and t = 0.3 gives 1 - 1.5 * 0.49 = 0.265.
    Tweens::Number(node, 0, 1, settings.MessagePunchDuration, [&node, &settings](float t) {
        const float swing =
            std::sin(t * static_cast<float>(settings.MessagePunchVibratio) * std::numbers::pi_v<float>) * (1 - t) *
            (1 - t);
        node.SetScale(1 + settings.MessagePunchScale * swing * (swing < 0 ? settings.MessagePunchElasticity : 1));
    }).SetEase(Ease::Linear);
    Tweens::LocalMoveY(node, node.LocalPosition().y + settings.MessageMoveVerticalOffset, settings.MessageMoveDuration)
        .SetEase(settings.MessageMoveEase);
    Tweens::Fade(*_text, 0, settings.MessageColorFadingDuration)
        .SetDelay(settings.MessageColorFadingDelay)
        .SetEase(settings.MessageColorFadingEase)
        .OnComplete([&node] { node.Destroy(); });
}

void PoliceDronesUIController::OnEnabled() {
    // The last tap sends the destroyed message instead of the damaged one, so both are needed to
    // show every payment.
    for (const char* key : {MessageKeys::PoliceDroneDamaged, MessageKeys::PoliceDroneDestroyed})
        Messenger::AddListener(key, this, &PoliceDronesUIController::ShowMessage);
}

void PoliceDronesUIController::OnDisabled() { Messenger::RemoveListeners(this); }

void PoliceDronesUIController::ShowMessage(Bundle& bundle) {
    auto& message =
        VorsaContext::SettingsHolder().PoliceDronesSettings->DroneUiMessage.Instantiate<PoliceDroneUIMessage>(
            &GetNode());
    // Must come before `Setup`, which reckons the end of the rise from the label's present height.
    message.GetNode().SetScreenPosition(
        bundle.Get<Ref<PoliceDrone>>(MessageKeys::PoliceDroneValue)->GetNode().ScreenPosition());
    message.Setup(bundle.Get<double>(MessageKeys::MoneyChangeValue));
}

} // namespace Vorsa
