#pragma once

#include "engine/content/Config.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

#include <limits>
#include <string_view>

namespace Vorsa {

struct RouletteSettings;

/// The helicopter that brings the prize wheel once the tutorial is over: it crosses the screen to the left and lets
/// the wheel fall on the node tagged "RouletteTarget". It is hidden until its flight.
class HelicopterRouletteController : public Component {
public:
    void TryReinitializeFly();
    /// Sets off after a random wait.
    void InitializeFly();
    void StartFly();
    /// Lets the load fall on the tagged node; its landing opens the wheel.
    void Move(Node& load, std::string_view tag) const;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Node> _endPosPoint;
    Ref<Node> _roulleteObject;
    Template _landingEffect;

    Config<RouletteSettings> _rouletteSettins;
    float _dropPointX = std::numeric_limits<float>::lowest();
    bool _dropped = false;

    BOOST_DESCRIBE_CLASS(HelicopterRouletteController, (Component), (), (),
                         (_endPosPoint, _roulleteObject, _landingEffect))
};

} // namespace Vorsa
