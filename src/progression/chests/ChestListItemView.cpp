/*
 * Drives one chest row. The odds are written once at the start from the setup record of `Type`,
 * while the count is pushed in through `SetCount` and decides whether the row looks active. A
 * click on the open button is handed to the callback, then announced to the tutorial.
 */
#include "progression/chests/ChestListItemView.h"

#include "core/messages/Messenger.h"
#include "core/text/TextPattern.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "progression/chests/ChestStateViews.h"
#include "progression/chests/ChestsSetup.h"
#include "story/tutorial/TutorialMessageKeys.h"

#include <cmath>

namespace Vorsa {
namespace {

// A chance of 0.001 stays visible although it rounds to 0 percent; only one within a millionth of
// zero hides the label.
void ShowChance(Label& label, float chance, const std::string& prefix = {}) {
    constexpr float Negligible = 1e-6f;
    label.SetText(prefix + FillPattern("{0:P0}", {chance}));
    label.GetNode().SetActive(std::abs(chance) > Negligible);
}

} // namespace

void ChestListItemView::OnStart() {
    _openButton->Clicked.Add(this, [this] { OnOpenClicked(); });
    _infoButton->Clicked.Add(this, [this] { _infoPanel->SetActive(!_infoPanel->IsActive()); });
    ShowChances();
}

void ChestListItemView::OnOpenClicked() const {
    if (_onOpenClicked) _onOpenClicked(Type);
    Messenger::Broadcast(TutorialMessageKeys::TutorialApplyChest);
}

void ChestListItemView::ShowChances() const {
    const Chest& chest = _chestsSetup->Get(Type);
    const int assured = chest.AssuredSpecialManagerCount;
    ShowChance(*_moneyChanceText, chest.MoneyChance);
    ShowChance(*_diamondsChanceText, chest.DiamondsChance);
    ShowChance(*_bonusChanceText, chest.BonusChance);
    ShowChance(*_managerChanceText, chest.SpecialManagerChance, assured > 0 ? FillPattern("{0}X + ", {assured}) : "");
}

// `_count` is set first because `Active` reads it. Inactive children are included, or a node
// hidden at zero would not be found again to be shown.
void ChestListItemView::SetCount(int64_t count) {
    _count = count;
    _countText->SetText("x" + std::to_string(count));
    for (auto* view : GetNode().GetAllInChildren<IChestStateView>(Inactive::Include)) view->SetActive(Active());
    _openButton->GetNode().SetActive(Active());
}

} // namespace Vorsa
