/*
 * Simulates small pictures in steps and draws each from its current age. `Play` just resets the
 * run; `OnAnimate` later advances it, moving the particles in flight before the emitter adds new
 * ones. The emitter turns elapsed time into bursts and whole particles, which `Emit` creates
 * through `Spawn`. What a particle rolls at birth stays fixed, while its size, colour and angle
 * are worked out from its age whenever it is drawn.
 */
#include "engine/render/Particles.h"

#include "engine/render/Gradient.h"
#include "engine/render/Painter.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Time.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <stdexcept>
#include <utility>

namespace Vorsa {
namespace {

constexpr float PrewarmStep = 0.1f;

/// Gives every emitter of a run another seed.
struct ParticleSeeds {
    std::mt19937 source;
};

glm::vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

} // namespace

Particles::Particles() : _random(PerRun<ParticleSeeds>().source()) {}

void Particles::OnLoaded() {
    if (pictures.empty()) throw std::invalid_argument("particles need at least one picture");
    // A positive duration keeps `RunLength` above 0 for the `fmod` in `RunEmitter`, and `maxCount`
    // is cast to an unsigned size in `Emit`.
    if (duration <= 0 || maxCount <= 0) throw std::invalid_argument("duration and maxCount must be above 0");
}

void Particles::OnEnabled() {
    if (playOnEnable) Play();
}

void Particles::OnDisabled() {
    Stop();
    Clear();
}

// The first particles come with the next step, so that a node can be placed after it was switched on.
void Particles::Play() {
    _emitting = true;
    _prewarmDue = true;
    _runTime = 0;
    _owed = 0;
}

// What exceeds `maxCount` is dropped, not postponed: with 195 of 200 in flight, asking for 10 adds
// 5.
void Particles::Emit(int count) {
    _particles.reserve(static_cast<size_t>(maxCount));
    for (; count > 0 && std::ssize(_particles) < maxCount; --count) _particles.push_back(Spawn());
}

void Particles::OnAnimate() {
    if (!IsPlaying()) return;
    // Clearing the flag here makes the prewarm run once for each `Play`. A prewarm of 0.35 seconds
    // gives three steps, as the rest is cut off.
    if (std::exchange(_prewarmDue, false))
        for (int step = 0; step < static_cast<int>(prewarm / PrewarmStep); ++step) Advance(PrewarmStep);
    Advance(Time::Delta());
    if (destroyWhenDone && !IsPlaying()) GetNode().Destroy();
}

void Particles::Advance(float seconds) {
    // Moving first lets new particles start at age 0, exactly where they were born.
    MoveParticles(seconds);
    if (_emitting) RunEmitter(seconds);
}

void Particles::MoveParticles(float seconds) {
    // The exponential makes damping independent of the step length: with a drag of 1, two steps of
    // 0.5 seconds leave the same 0.37 of the speed as one of 1 second.
    const float damping = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * damping + gravity * (particle.pixel * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::RunEmitter(float seconds) {
    const float from = _runTime;
    _runTime += seconds;
    FireBursts(from, _runTime);

    // Without looping, the rate earns nothing after `duration`: from 0.9 of 1 second, a step of
    // 0.3 counts as 0.1. The fraction is carried over, so 2.5 owed emits 2 and keeps 0.5.
    _owed += rate * (loop ? seconds : std::clamp(duration - from, 0.0f, seconds));
    const float whole = std::floor(_owed);
    _owed -= whole;
    Emit(static_cast<int>(whole));

    // At exactly the run's length a burst due at that moment has not fired yet, so the run goes on
    // for one more step.
    if (_runTime <= RunLength()) return;
    _emitting = loop;
    if (!loop) return;
    _runTime = std::fmod(_runTime, RunLength());
    // Fires what the wrapped time has already passed: at 1.03 in a run of 1 second, the bursts
    // from 0 to 0.03.
    FireBursts(0, _runTime);
}

void Particles::FireBursts(float from, float to) {
    for (const Burst& burst : bursts) {
        for (int cycle = 0; cycle < burst.cycles; ++cycle) {
            const float time = burst.time + burst.interval * static_cast<float>(cycle);
            // The start is included and the end is not, so a burst on the border of two steps
            // fires once.
            if (from <= time && time < to) Emit(burst.count);
        }
    }
}

// A burst at 0.9 with 5 cycles every 0.05 stretches a run of 1 second to 1.1.
float Particles::RunLength() const {
    float length = duration;
    for (const Burst& burst : bursts)
        length = std::max(length, burst.time + burst.interval * static_cast<float>(burst.cycles - 1));
    return length;
}

Particles::Particle Particles::Spawn() {
    Affine toParticles = Affine::Scaling(GetNode().PixelSize());
    // Fixes the space at birth. `DrawnArea` and `Draw` read the same flag, so switching it would
    // misplace particles in flight.
    if (worldSpace) toParticles = GetNode().Transform() * toParticles;

    const glm::vec2 place = PlaceInUnitShape();
    const glm::vec2 heading = outward && place != glm::vec2(0) ? glm::normalize(place) : Heading(Within(direction));
    // These initialisers run in written order, so reordering them changes which random number each
    // property gets.
    return {
        .picture = OneOf(pictures),
        .color = OneOf(colors),
        .position = toParticles * (place * area * 0.5f),
        .velocity = toParticles.Direction(heading * Within(speed)),
        .pixel = std::sqrt(std::abs(toParticles.Determinant())),
        .life = Within(life),
        .size = Within(size),
        .rotation = Within(rotation),
        .spin = Within(spin),
        .tumble = Within(tumble),
    };
}

// Each coordinate lies between -1 and 1. For a disc, a roll of 0.25 gives radius 0.5, whose circle
// holds a quarter of the area.
glm::vec2 Particles::PlaceInUnitShape() {
    if (shape == Shape::Box) return {Within({-1, 1}), Within({-1, 1})};
    const glm::vec2 edge = Heading(Within({0, 360}));
    // The root spreads the points evenly over the disc instead of crowding its middle.
    return shape == Shape::Ring ? edge : edge * std::sqrt(Within({0, 1}));
}

float Particles::Within(glm::vec2 range) {
    return std::lerp(range.x, range.y, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

template <class T> T Particles::OneOf(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[_random() % choices.size()];
}

std::optional<Rect> Particles::DrawnArea() const {
    // An empty rectangle says that there is nothing to draw, whereas no rectangle would force
    // drawing.
    if (_particles.empty()) return Rect{};
    if (worldSpace) return std::nullopt;

    const float growth = sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
    Rect drawn = Rect::Around(_particles.front().position, {0, 0});
    for (const Particle& particle : _particles) {
        const Rect bounds = particle.picture.Bounds();
        // The distance to the farthest possible corner covers every rotation, and `growth` takes
        // the largest factor of the whole life.
        const float reach = glm::length(glm::max(-bounds.min, bounds.max)) * particle.size * particle.pixel * growth;
        drawn = drawn.Union(Rect::Around(particle.position, glm::vec2(2 * reach)));
    }
    return drawn;
}

void Particles::Draw(Painter& painter) {
    if (worldSpace) painter.LeaveNodeSpace();
    for (const Particle& particle : _particles) {
        const float t = particle.age / particle.life;
        Color tint = particle.color * SampleGradient(colorOverLife, t, Color{});
        tint.a *= SampleGradient(alphaOverLife, t, 1.0f);
        painter.Draw(particle.picture, PlacementOf(particle), tint);
    }
}

Affine Particles::PlacementOf(const Particle& particle) const {
    float degrees = particle.rotation + particle.spin * particle.age;
    if (alignToMotion) degrees += glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x));
    const float scale =
        particle.size * particle.pixel * SampleGradient(sizeOverLife, particle.age / particle.life, 1.0f);
    // Tumbling is shown by narrowing the picture: at 180 degrees a second its width is 0 after
    // half a second and -1, mirrored, after one.
    const float width = std::cos(glm::radians(particle.tumble * particle.age));
    return Affine::From(particle.position, degrees, {scale * width, scale});
}

} // namespace Vorsa
