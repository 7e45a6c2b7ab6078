#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"

#include <random>
#include <vector>

namespace Vorsa {

/// Emits small pictures that fly, spin and fade. Lengths are picture pixels in every space, so one effect serves the
/// world and the interface. A `glm::vec2` called a range is the least and the most that a particle may draw.
/// It draws from a random stream of its own, so an effect never changes the game's dice.
class Particles : public Graphic {
public:
    /// Where particles are born within `area`: anywhere in its rectangle or ellipse, or on the ellipse's edge.
    enum class Shape { Box, Disc, Ring };
    BOOST_DESCRIBE_NESTED_ENUM(Shape, Box, Disc, Ring)

    /// `count` particles at once, `time` seconds into a run, and again every `interval` until it has had its cycles.
    struct Burst {
        float time = 0;
        int count = 10;
        int cycles = 1;
        float interval = 0.05f;
        BOOST_DESCRIBE_CLASS(Burst, (), (time, count, cycles, interval), (), ())
    };

    Particles();

    /// Starts a run from its beginning. Particles in flight stay.
    void Play();
    /// Emits no more; particles in flight live out their time.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    /// Emits at once, whether or not a run is under way.
    void Emit(int count);

    /// Whether it emits or still has particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    size_t Count() const { return _particles.size(); }

    std::optional<Rect> DrawnArea() const override;
    void Draw(Painter& painter) override;

    /// Each particle takes one of the pictures and one of the colours.
    std::vector<Picture> pictures;
    std::vector<Color> colors;

    bool playOnEnable = true;
    /// The length of a run in seconds. One that does not loop still waits for its last burst.
    float duration = 1;
    bool loop = false;
    /// Seconds simulated at once by `Play`, for an effect that should already be going when first seen.
    float prewarm = 0;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxCount = 200;
    /// Destroys the node when a run is over and its last particle gone.
    bool destroyWhenDone = false;

    Shape shape = Shape::Disc;
    glm::vec2 area{0};
    /// Particles stay where they were born instead of following the node.
    bool worldSpace = false;

    /// The range of headings in degrees; 90 is up.
    glm::vec2 direction{0, 360};
    /// Heads away from the middle of the area instead.
    bool outward = false;
    glm::vec2 life{1};     ///< range, seconds
    glm::vec2 speed{0};    ///< range, pixels a second
    glm::vec2 size{1};     ///< range, times the picture's own size
    glm::vec2 rotation{0}; ///< range, degrees
    glm::vec2 spin{0};     ///< range, degrees a second
    glm::vec2 tumble{0};   ///< range, degrees a second around the picture's upright axis, as coins and confetti do
    /// Turns the picture's right side towards where the particle is going.
    bool alignToMotion = false;

    /// Pixels a second squared.
    glm::vec2 gravity{0};
    /// The speed falls to about a third in 1 / `drag` seconds.
    float drag = 0;

    /// Factors, spread evenly over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;

private:
    struct Particle {
        Picture picture;
        Color color;
        glm::vec2 position{0};
        glm::vec2 velocity{0};
        float pixel = 1; ///< the length of a picture pixel in the coordinates it lives in
        float age = 0;
        float life = 0;
        float size = 1;
        float rotation = 0;
        float spin = 0;
        float tumble = 0;
    };

    void OnLoaded() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAnimate() override;

    void Advance(float seconds);
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    void FireBursts(float from, float to);
    float RunLength() const;
    Particle Spawn();
    glm::vec2 PlaceInUnitShape();
    Affine PlacementOf(const Particle& particle) const;
    float Within(glm::vec2 range);
    template <class T> T OneOf(const std::vector<T>& choices);

    std::vector<Particle> _particles;
    std::minstd_rand _random;
    bool _emitting = false;
    bool _prewarmDue = false;
    float _runTime = 0;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0;

    BOOST_DESCRIBE_CLASS(Particles, (Graphic),
                         (pictures, colors, playOnEnable, duration, loop, prewarm, rate, bursts, maxCount,
                          destroyWhenDone, shape, area, worldSpace, direction, outward, life, speed, size, rotation,
                          spin, tumble, alignToMotion, gravity, drag, sizeOverLife, alphaOverLife, colorOverLife),
                         (), ())
};

} // namespace Vorsa
