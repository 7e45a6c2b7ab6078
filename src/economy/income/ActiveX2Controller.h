#pragma once

#include "core/util/SceneObjectPool.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Vorsa {

/// Pays every delivery a second time, with a pop-up, while the player owns the pack that doubles active income.
class ActiveX2Controller : public Component {
public:
    void OnDeliveringBagDropped(double money);

private:
    void OnCreated() override;

    Template _x2Template;
    std::optional<SceneObjectPool> _pool;
    BOOST_DESCRIBE_CLASS(ActiveX2Controller, (Component), (), (), (_x2Template))
};

} // namespace Vorsa
