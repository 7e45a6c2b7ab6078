/*
 * Puts the escape game's state on screen: panels, title, advice rows, stake and prize.
 * GameControll connects the buttons once and then calls the show methods as its state changes. The
 * panel layouts come from described data, and advice rows are created on demand and reused.
 */
#include "minigames/escape/EscapeScreens.h"

#include "core/text/LargeNumber.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "minigames/escape/EscapeSetup.h"
#include "minigames/escape/GameControll.h"
#include "ui/counters/CounterText.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>

namespace Vorsa {

void EscapeScreens::BindControls(GameControll& game) {
    _startButton->Clicked.Add(&game, &GameControll::PressStartGame);
    _shopButton->Clicked.Add(&game, &GameControll::PressOpenShop);
    _helpButton->Clicked.Add(&game, &GameControll::OpenHelp);
    _pauseButton->Clicked.Add(&game, &GameControll::PressPauseGame);
    _resumeButton->Clicked.Add(&game, &GameControll::PressResumeGame);
    _menuButton->Clicked.Add(&game, &GameControll::PressToMainMenu);
}

void EscapeScreens::ShowUIObjects(State state) {
    // A state without a layout makes this throw.
    const Layout& wanted = uiObjects.at(state);
    // Membership in the wanted layout decides, not the owner being visited, so a panel shared by
    // several states stays on whatever the order of the map.
    for (const auto& [other, layout] : uiObjects)
        for (const Ref<Node>& panel : layout.panels) panel->SetActive(std::ranges::count(wanted.panels, panel) > 0);
    _title->SetText(wanted.title);
}

void EscapeScreens::CreateHelpItems(std::span<const HelpItem> items, const Template& line) {
    while (_helpList->ChildCount() < items.size()) line.Instantiate(_helpList.Get());
    // Rows are kept for longer lists: after five items, a list of one fills the first row and
    // hides the other four.
    for (size_t i = 0; i < _helpList->ChildCount(); ++i) {
        Node& row = _helpList->Child(i);
        row.SetActive(i < items.size());
        if (i >= items.size()) continue;
        row.Child(0).Require<Image>().picture = items[i].icon;
        row.Child(1).Require<LocalizedText>().SetText(items[i].key);
    }
}

void EscapeScreens::ShowStake(int64_t diamonds) {
    _stake->SetExactText(std::to_string(diamonds));
    // Finishes a punch still under way, so that quick pick-ups do not start a new one from a
    // half-scaled node.
    Tweens::Complete(_stake->GetNode());
    Tweens::Punch(_stake->GetNode(), 0.4f, 0.3f);
}

void EscapeScreens::ShowPrize(double diamonds) {
    _prize->SetCustomFormatter(LargeNumber::ToString);
    // Back to 0 first, so that the counter starts there and not at an earlier prize.
    _prize->SetTargetValue(0, false);
    _prize->SetTargetValue(diamonds, true);
}

} // namespace Vorsa
