/*
 * Animates reward icons and plays reward sounds. An icon runs two tween sequences at once, one for
 * its scale and one for its path, and the path alone decides when it is destroyed and its arrival
 * reported. The caller has to place the icon before the flight starts.
 */
#include "progression/prizes/RewardEffects.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"
#include "ui/dialogs/Dialog.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Vorsa {
namespace {

constexpr float Volume = 0.4f;
constexpr float SwellScale = 1.2f;
constexpr float SwellSeconds = 0.5f;
constexpr float MaxScatterDelay = 0.2f;
constexpr float ScatterSeconds = 0.5f;
constexpr float ScatteredFlightSeconds = 0.7f;
constexpr float StraightFlightSeconds = 1;

glm::vec2 RandomPointInCircle(float radius) {
    const float angle = Random::Range(0.0f, glm::two_pi<float>());
    // The square root spreads the points evenly over the area: with a radius of 280, a draw of
    // 0.25 gives a distance of 140, and the circle within that holds a quarter of the area.
    return glm::vec2(std::cos(angle), std::sin(angle)) * radius * std::sqrt(Random::Range(0.0f, 1.0f));
}

} // namespace

void RewardEffects::Fly(Node& icon, const Flight& flight, std::function<void()> onArrival) {
    // Taken before the icon is shrunk, since the later scales are shares of it; with a
    // `startScale` of 0, a later reading would give 0.
    const glm::vec2 scale = icon.Scale();
    icon.SetScale(scale * flight.startScale);
    Tweens::Sequence(icon)
        .Append(Tweens::Scale(icon, scale * SwellScale, SwellSeconds))
        .Append(Tweens::Scale(icon, scale * flight.endScale, SwellSeconds));

    // A scattered flight lasts 1.2 to 1.4 seconds and a straight one 1 second, so the scaling,
    // which takes 1, has run its course by the arrival.
    const Tween way = Tweens::Sequence(icon);
    const bool scatters = flight.scatter > 0;
    if (scatters) {
        way.AppendInterval(Random::Range(0.0f, MaxScatterDelay));
        way.Append(Tweens::Move(icon, icon.Position() + RandomPointInCircle(flight.scatter), ScatterSeconds)
                       .SetEase(Ease::OutExpo));
    }
    const Node* target = FindWithTag(flight.target);
    const glm::vec2 destination = target ? target->ScreenPosition() : glm::vec2(0);
    way.Append(Tweens::Move(icon, destination, scatters ? ScatteredFlightSeconds : StraightFlightSeconds)
                   .SetEase(Ease::InSine));
    way.OnComplete([&icon, onArrival = std::move(onArrival)] {
        icon.Destroy();
        if (onArrival) onArrival();
    });
}

Node* RewardEffects::FlightLayer(const Node& view) {
    const Dialog* dialog = view.GetInParents<Dialog>();
    return dialog ? dialog->GetNode().Parent() : view.Parent();
}

void RewardEffects::PlaySound(std::string_view name) {
    Context::SoundPlayer().PlaySound(name, MasterMixerGroup::SFXCONST, Volume);
}

void RewardEffects::PlayTakeSound() { PlaySound(Random::Range(0, 2) == 0 ? "take_present_1" : "take_present_2"); }

} // namespace Vorsa
