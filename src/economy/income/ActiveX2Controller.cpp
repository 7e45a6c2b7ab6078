/*
 * Pays a delivery's money again to owners of the pack, then plays a sound and a pooled pop-up with
 * coins. The money is added before the animation begins, so the payment does not depend on the
 * sequence reaching its end.
 */
#include "economy/income/ActiveX2Controller.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "economy/packs/PremPurchaseUtils.h"
#include "economy/wallet/PlayerState.h"
#include "engine/scene/Find.h"
#include "engine/tween/Tweens.h"
#include "ui/motion/IncomeMoneyEffectController.h"

namespace Vorsa {

void ActiveX2Controller::OnCreated() { _pool.emplace(_x2Template, &GetNode()); }

void ActiveX2Controller::OnDeliveringBagDropped(double money) {
    // Written as a negation so that NaN is turned away too.
    if (!(money > 0) || !PremPurchaseUtils::IsPurchased(PremPurchaseType::X2_ACTIVE_INCOME)) return;
    PlayerState::AppendMoneyCount(money);
    Context::SoundPlayer().PlaySound("bonus", MasterMixerGroup::SFX, 0.1F);

    const Ref<Node> popUp = _pool->Obtain();
    popUp->SetActive(true);
    Tweens::Sequence(*this)
        .Append(Tweens::Scale(*popUp, 1.2F, 0.5F))
        .AppendCallback([this] {
            if (auto* coins = Find<IncomeMoneyEffectController>())
                coins->Show(10, GetNode().ScreenPosition(), 80, 0.6F, false);
        })
        .Append(Tweens::Scale(*popUp, 0.1F, 0.1F))
        .OnComplete([this, popUp] {
            popUp->SetActive(false);
            // Freed only on completion, so overlapping deliveries each hold a pop-up of their own.
            _pool->Free(popUp);
        });
}

} // namespace Vorsa
