#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Vorsa {

class Button;
class DoubleCounterText;
class OfflineOffer;

/// Runs the city screen's incomes. Details and mined diamonds accrue by the calendar clock: bit by bit while the
/// screen is open, and for the time away on return, the details through a dialog. The details on offer are stored
/// until they are paid, so that a game that ends meanwhile offers them again at the next return.
class CityController : public Component {
public:
    /// Settles the time away, at most once between two pauses and while no earlier offer is open.
    void ProcessPassiveIncome();
    /// Moves the whole mined diamonds to the wallet.
    void CollectDiamonds();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override;
    void OnPause(bool paused) override;

    void UpdateUI();
    Routine Accrue();
    void OfferDetails(int64_t duration, double amount);
    /// Sends up to fifty icons from a point of the screen to the node with the tag.
    void MoveItems(const Template& item, std::string_view targetTag, double count, glm::vec2 start);

    Ref<DoubleCounterText> _detailsAmount;
    Ref<DoubleCounterText> _detailsIncome;
    Ref<DoubleCounterText> _diamondsAmount;
    Ref<DoubleCounterText> _diamondsIncome;
    Ref<Button> _diamondsCollectButton;
    /// Seconds; -1 for no accrual while the screen is open.
    float _moneyUpdateInterval = 1;
    Template _diamondItem;
    Template _detailItem;
    Ref<Node> _UIdialogsParent;
    bool _passiveIncomeProcessed = false;
    std::weak_ptr<OfflineOffer> _openOffer;
    BOOST_DESCRIBE_CLASS(CityController, (Component), (), (),
                         (_detailsAmount, _detailsIncome, _diamondsAmount, _diamondsIncome, _diamondsCollectButton,
                          _moneyUpdateInterval, _diamondItem, _detailItem, _UIdialogsParent))
};

} // namespace Vorsa
