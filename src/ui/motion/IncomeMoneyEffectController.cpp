/*
 * Plays a burst of pooled coins in two phases. Show places the coins at the start position and
 * spreads them with tweens; as each sequence completes, FlyToTarget hands the coin to its own
 * MovingSceneObject. On arrival the coin is switched off and goes back to the pool that OnCreated
 * has built.
 */
#include "ui/motion/IncomeMoneyEffectController.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "ui/motion/MovingSceneObject.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Vorsa {

namespace {

constexpr int BigBurst = 30;
constexpr float SpreadSeconds = 0.5f;
constexpr float MaxDelay = 0.2f;
constexpr int OrderOnTop = 200;

glm::vec2 InsideUnitCircle() {
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the area. A quarter of the draws lie below
    // 0.25 and land within radius 0.5, which is a quarter of the circle; without the root they
    // would crowd the centre.
    return glm::vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Random::Range(0.0f, 1.0f));
}

} // namespace

void IncomeMoneyEffectController::OnCreated() {
    _pool.emplace(_moneyTemplate, &GetNode());
    _target = FindWithTag("MoneyTarget");
    if (!_target) throw std::runtime_error("the scene has no node tagged MoneyTarget");
}

void IncomeMoneyEffectController::Show(int count, glm::vec2 startPosition, float radius, float itemScale, bool onTop) {
    if (count < BigBurst)
        Context::SoundPlayer().PlaySound("passive_income_2", MasterMixerGroup::SFX, 0.15f);
    else
        Context::SoundPlayer().PlaySound("passive_income", MasterMixerGroup::SFXCONST, 0.4f);

    // The radius follows the node's scale: 100 at a scale of 0.5 reaches 50.
    const float reach = radius * GetNode().Scale().x;
    const Canvas* canvas = onTop ? GetNode().GetInParents<Canvas>() : nullptr;
    for (int i = 0; i < count; ++i) {
        Node& coin = *_pool->Obtain();
        // Parent and order are set for every coin, because a reused one may still have those of an
        // earlier burst. Without a Canvas above, the coins stay under this node.
        coin.SetParent(canvas ? &canvas->GetNode() : &GetNode());
        coin.order = onTop ? std::optional(OrderOnTop) : std::nullopt;
        coin.SetActive(true);
        coin.SetPosition(startPosition);
        coin.SetScale(0);
        const glm::vec2 spot = startPosition + InsideUnitCircle() * reach;
        Tweens::Sequence(coin)
            .OwnedBy(this)
            .Insert(Random::Range(0.0f, MaxDelay), Tweens::Move(coin, spot, SpreadSeconds).SetEase(Ease::OutExpo))
            .Insert(0, Tweens::Scale(coin, itemScale, SpreadSeconds))
            .OnComplete([this, &coin, reach] { FlyToTarget(coin, reach * 0.01f); });
    }
}

void IncomeMoneyEffectController::FlyToTarget(Node& coin, float wobble) {
    auto& mover = coin.Require<MovingSceneObject>();
    mover.Interpolator = std::make_unique<AccelerateInterpolator>();
    const glm::vec2 middle = (coin.Position() + _target->Position()) * 0.5f + InsideUnitCircle() * wobble;
    // The flight runs on the coin, which may outlast this controller, so the handler keeps a Ref
    // and tests it before it touches the pool.
    mover.Move(coin.Position(), middle, *_target, [self = Ref(this)](Node& arrived) {
        arrived.SetActive(false);
        if (self) self->_pool->Free(&arrived);
    });
}

} // namespace Vorsa
