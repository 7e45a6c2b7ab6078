#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class Label;
class RouletteItemView;
struct RoulettePrize;

/// The wheel's fairground: chasing lights, a pointer that clicks over the pegs, and the presentation of the prize.
class RouletteShow : public Component {
public:
    void BeginSpin();
    /// `money` is what a money slot has paid.
    void Celebrate(const RoulettePrize& prize, double money);

private:
    void OnStart() override;
    void OnLateFrame() override;
    void FlickPointer();
    void RunLights();

    Ref<Node> _reel;
    Ref<Node> _pointer;
    Ref<Node> _lights;
    Template _bulb;
    float _lightsRadius = 0;
    /// Switched on for each win; its animator switches it off again.
    Ref<Node> _winCard;
    Ref<RouletteItemView> _winItem;
    Ref<Label> _winAmount;

    bool _spinning = false;
    int _slotAtPointer = 0;
    float _chase = 0;

    BOOST_DESCRIBE_CLASS(RouletteShow, (Component), (), (),
                         (_reel, _pointer, _lights, _bulb, _lightsRadius, _winCard, _winItem, _winAmount))
};

} // namespace Vorsa
