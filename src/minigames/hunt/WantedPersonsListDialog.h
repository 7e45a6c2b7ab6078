#pragma once

#include "engine/content/Config.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

class LocationDataContainer;
class WantedPersonItemView;
class WantedPersonsViewSetup;
struct BonusesSetup;
struct WantedPerson;

/// The five persons on offer, of whom the player picks and pays one; while a hunt runs, only the way to it.
class WantedPersonsListDialog : public Dialog {
public:
    using OperationHandler = std::function<void(std::shared_ptr<WantedPerson>)>;

    /// Refreshes the offer.
    void Show(Node& parentTransform) override;
    /// Without a handler the dialog leads to the hunt's scene itself.
    void SetStartNewOperationHandler(OperationHandler handler) { _onStartNewOperation = std::move(handler); }

private:
    void OnCreated() override;

    /// Choosing the selected person again selects nobody.
    void SetSelectedPerson(const std::shared_ptr<WantedPerson>& person);
    void OnStartOperationClicked();
    void BuyOperation(const std::shared_ptr<WantedPerson>& person);
    void GoToOperation();

    Config<LocationDataContainer> _locationDataContainer;
    Config<WantedPersonsViewSetup> _viewSetup;
    Config<BonusesSetup> _bonusesSetup;
    std::vector<Ref<WantedPersonItemView>> _views;
    Ref<Button> _startOperationButton;
    Ref<Button> _operationActiveButton;
    /// Takes the rows' place while a hunt runs.
    Ref<Node> _operationActiveView;

    std::shared_ptr<WantedPerson> _selectedPerson;
    OperationHandler _onStartNewOperation;
    BOOST_DESCRIBE_CLASS(WantedPersonsListDialog, (Dialog), (), (),
                         (_locationDataContainer, _viewSetup, _bonusesSetup, _views, _startOperationButton,
                          _operationActiveButton, _operationActiveView))
};

} // namespace Vorsa
