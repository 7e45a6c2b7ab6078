#pragma once

#include "economy/prizes/ChestType.h"
#include "engine/content/Config.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Vorsa {

class Button;
class Label;
struct ChestsSetup;

/// The row of one kind of chest: how many the player has, a button to open one, and its odds on request.
class ChestListItemView : public Component {
public:
    void SetCallbacks(std::function<void(ChestType)> onOpenClicked) { _onOpenClicked = std::move(onOpenClicked); }
    void SetCount(int64_t count);
    bool Active() const { return _count > 0; }

    ChestType Type = ChestType::NONE;

private:
    void OnStart() override;
    void OnOpenClicked() const;
    void ShowChances() const;

    Ref<Label> _countText;
    Ref<Label> _moneyChanceText;
    Ref<Label> _diamondsChanceText;
    Ref<Label> _bonusChanceText;
    Ref<Label> _managerChanceText;
    Ref<Button> _openButton;
    Ref<Button> _infoButton;
    Ref<Node> _infoPanel;
    Config<ChestsSetup> _chestsSetup;

    std::function<void(ChestType)> _onOpenClicked;
    int64_t _count = 0;

    BOOST_DESCRIBE_CLASS(ChestListItemView, (Component), (Type), (),
                         (_countText, _moneyChanceText, _diamondsChanceText, _bonusChanceText, _managerChanceText,
                          _openButton, _infoButton, _infoPanel, _chestsSetup))
};

} // namespace Vorsa
