/*
 * Refreshes the stored offer and shows either the rows with the start button or, during a hunt,
 * the way to it. A pressed row becomes the selection, the start button opens that person's card,
 * and its confirmation comes back to BuyOperation, which charges the price and starts the search.
 */
#include "minigames/hunt/WantedPersonsListDialog.h"

#include "core/audio/SoundPlayer.h"
#include "core/scenes/SceneLoader.h"
#include "economy/VorsaContext.h"
#include "economy/records/WantedPerson.h"
#include "economy/wallet/PlayerState.h"
#include "engine/ui/Button.h"
#include "location/hud/NoMoneyDialog.h"
#include "minigames/hunt/WantedPersonItemView.h"
#include "minigames/hunt/WantedUtils.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

void WantedPersonsListDialog::OnCreated() {
    _startOperationButton->Clicked.Add(this, &WantedPersonsListDialog::OnStartOperationClicked);
    _operationActiveButton->Clicked.Add(this, &WantedPersonsListDialog::GoToOperation);
}

void WantedPersonsListDialog::Show(Node& parentTransform) {
    Dialog::Show(parentTransform);
    WantedUtils::UpdatePersonsIfNeed(*_locationDataContainer, *_viewSetup, *_bonusesSetup);

    const bool hunting = WantedUtils::GetCurrentPerson() != nullptr;
    for (const auto& view : _views) view->GetNode().SetActive(!hunting);
    _startOperationButton->GetNode().SetActive(!hunting);
    _operationActiveButton->GetNode().SetActive(hunting);
    _operationActiveView->SetActive(hunting);
    if (hunting) return;

    const WantedUtils::Persons persons = VorsaContext::DataHelper().Get<WantedPerson>();
    // The refresh above has filled the offer up to five; `at` throws if there are more rows than
    // stored persons.
    for (size_t row = 0; row < _views.size(); ++row)
        _views[row]->Setup(persons.at(row), *_viewSetup, [this](const auto& person) { SetSelectedPerson(person); });
    // Null clears the selection whatever it was. It follows the setup of the rows, since a row
    // without a person would match null and be marked.
    SetSelectedPerson(nullptr);
}

void WantedPersonsListDialog::SetSelectedPerson(const std::shared_ptr<WantedPerson>& person) {
    _selectedPerson = person == _selectedPerson ? nullptr : person;
    for (const auto& view : _views) view->SetSelected(view->Person() == _selectedPerson);
    _startOperationButton->interactable = _selectedPerson != nullptr;
}

void WantedPersonsListDialog::OnStartOperationClicked() {
    // Only one hunt may run at a time.
    if (!_selectedPerson || WantedUtils::GetCurrentPerson()) return;
    VorsaDialogsContainer::Current().ShowWantedDescriptionDialog(*_selectedPerson,
                                                                 [list = Ref(this), person = _selectedPerson] {
                                                                     // The card can outlive the list, and then nothing is
                                                                     // bought.
                                                                     if (list) list->BuyOperation(person);
                                                                 });
}

void WantedPersonsListDialog::BuyOperation(const std::shared_ptr<WantedPerson>& person) {
    // Checked at confirmation, not at selection; having exactly the price is enough.
    if (PlayerState::GetMoneyCount() < person->Price) {
        NoMoneyDialog::OfferMoneyForVideo("Wanted no money");
        return;
    }
    PlayerState::AppendMoneyCount(-person->Price);
    WantedUtils::StartSearch(person);
    Context::SoundPlayer().PlaySound("buy", MasterMixerGroup::SFXCONST, 0.4f);
    if (_onStartNewOperation) _onStartNewOperation(person);
    GoToOperation();
}

void WantedPersonsListDialog::GoToOperation() {
    // With a handler the new hunt has already been handed over, so closing the dialog is enough.
    if (_onStartNewOperation)
        Hide();
    else
        Context::SceneLoader().LoadScene("WantedScene");
}

} // namespace Vorsa
