#pragma once

#include "core/util/SceneObjectPool.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Vorsa {

/// A burst of coins that then fly to the node tagged "MoneyTarget". It lies on the screen, and measures in its pixels.
class IncomeMoneyEffectController : public Component {
public:
    /// `onTop` lets the coins fly above open dialogs.
    void Show(int count, glm::vec2 startPosition, float radius, float itemScale, bool onTop);

private:
    void OnCreated() override;
    void FlyToTarget(Node& coin, float wobble);

    /// Its root carries a `MovingSceneObject`.
    Template _moneyTemplate;
    std::optional<SceneObjectPool> _pool;
    Ref<Node> _target;
    BOOST_DESCRIBE_CLASS(IncomeMoneyEffectController, (Component), (), (), (_moneyTemplate))
};

} // namespace Vorsa
