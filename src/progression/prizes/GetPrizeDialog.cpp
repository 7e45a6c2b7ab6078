#include "progression/prizes/GetPrizeDialog.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"

#include "engine/figure/Animator.h"
#include "engine/ui/Button.h"
#include "progression/prizes/PrizeItem.h"
#include "progression/prizes/PrizesView.h"
#include "progression/prizes/RewardEffects.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

void GetPrizeDialog::Setup(const PrizeItem& prize, std::function<void()> onCollect) {
    _onCollect = std::move(onCollect);
    _prizesView->Setup(prize, [this] { Hide(); });
}

void GetPrizeDialog::OnStart() {
    Dialog::OnStart();
    _collectButton->Clicked.Add(this, &GetPrizeDialog::CollectPrize);
    RewardEffects::PlaySound("fanfare");
}

void GetPrizeDialog::OnPause(bool paused) {
    if (paused) CollectPrize();
}

void GetPrizeDialog::CollectPrize() {
    // The prize and the mark that it has been taken reach the save together: a kill leaves it due or taken, once.
    Context::DataHelper().Together([this] {
        if (!_prizesView->CollectPrize()) return;
        _stage->Play("leave");
        if (_onCollect) _onCollect();
    });
}

} // namespace Vorsa
