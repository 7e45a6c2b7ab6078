#include "economy/income/ActiveX2Controller.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "economy/packs/PremPurchaseUtils.h"
#include "economy/wallet/PlayerState.h"
#include "engine/tween/Tweens.h"

namespace Vorsa {

void ActiveX2Controller::OnCreated() { _pool.emplace(_x2Template, &GetNode()); }

void ActiveX2Controller::OnDeliveringBagDropped(double money) {
    if (!(money > 0) || !PremPurchaseUtils::IsPurchased(PremPurchaseType::X2_ACTIVE_INCOME)) return;
    PlayerState::AppendMoneyCount(money);
    Context::SoundPlayer().PlaySound("bonus", MasterMixerGroup::SFX, 0.1F);

    const Ref<Node> popUp = _pool->Obtain();
    popUp->SetActive(true);
    Tweens::Sequence(*this)
        .Append(Tweens::Scale(*popUp, 1.2F, 0.5F))
        .Append(Tweens::Scale(*popUp, 0.1F, 0.1F))
        .OnComplete([this, popUp] {
            popUp->SetActive(false);
            _pool->Free(popUp);
        });
}

} // namespace Vorsa
