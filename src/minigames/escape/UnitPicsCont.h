#pragma once

#include "engine/math/Color.h"
#include "engine/render/Picture.h"
#include "minigames/escape/Audio.h"

namespace Vorsa {

class Image;
class Particles;
class Trail;

/// The look and the sound of one car, the player's or a pursuer's. Its node carries the heading; the picture below it
/// swings out from that in a drift.
class UnitPicsCont : public Component {
public:
    enum class Lean { Straight, Left, Right };
    struct Colors {
        /// A vehicle's headlights, and its rear lights at rest and in a drift.
        Color topColor, backColor, backColorBreak;
        /// A pursuer's two flashing lights.
        Color enemyLeftColor, enemyRightColor;
        BOOST_DESCRIBE_CLASS(Colors, (), (topColor, backColor, backColorBreak, enemyLeftColor, enemyRightColor), (), ())
    };

    static Lean LeanFor(float tilt, float threshold) {
        return tilt >= threshold ? Lean::Left : tilt <= -threshold ? Lean::Right : Lean::Straight;
    }

    void StartChangeColors(const Colors& colors);
    void ChangeEnemyColors(const Colors& colors);

    Node& PictureNode() const;
    glm::vec2 DropPoint() const { return _dropPoint->Position(); }
    void ShowBasePic();
    /// Swings the picture towards a tilt from the heading, by that share of the way.
    void Tilt(float degrees, float share);
    /// Turns the node but leaves the picture as it stands, for `Tilt` to bring along.
    void SetHeading(float degrees);
    /// Picture, lights, skid marks and the tyres' squeal.
    void SetLean(Lean lean);
    void SetAlpha(float alpha);
    /// Shows or hides the car. What it has left on the road fades by itself.
    void StartEffects(bool on);

    /// An engine, a drift loop and, for a pursuer, a siren. All but the drift start at once.
    void ReloadSounds(std::initializer_list<const Escape::Audio::SoundsData*> loops);
    void PauseSounds(bool pause);
    void StopSounds();

private:
    void ChangeColorLight(bool braking);
    void UpdateSounds();

    Picture basePic;
    /// By `Lean`.
    std::array<Picture, 3> unitPics;
    /// A vehicle has a headlight for each `Lean` and then its rear lights; a pursuer its left and right light.
    std::vector<Ref<Image>> unitLights;
    std::vector<Ref<AudioSource>> sounds;
    Ref<Image> _picture;
    Ref<Node> _lights;
    Ref<Node> _dropPoint;
    Ref<Particles> _exhaust;
    std::vector<Ref<Trail>> _trails;

    std::optional<Colors> _vehicleColors;
    std::optional<Lean> _lean;
    bool _soundsOn = false;
    bool _soundsPaused = false;

    BOOST_DESCRIBE_CLASS(UnitPicsCont, (Component), (), (),
                         (basePic, unitPics, unitLights, sounds, _picture, _lights, _dropPoint, _exhaust, _trails))
};

} // namespace Vorsa
