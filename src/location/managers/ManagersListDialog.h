#pragma once

#include "engine/math/Color.h"
#include "location/managers/IManagersListCallback.h"
#include "ui/dialogs/Dialog.h"
#include "ui/lists/ItemPools.h"

#include <memory>

namespace Vorsa {

class AssignedManagerListItemView;
class Label;
class OptimizedTypedListView;
struct Location;
struct LocationData;
struct Manager;
struct Workplace;

/// Lists a workplace's manager and the free ones. It only reports the player's choices; its callback acts on them.
class ManagersListDialog : public Dialog, public ITypedListAdapter {
public:
    using ICallback = IManagersListCallback;

    ManagersListDialog& Setup(const LocationData& locationData, std::shared_ptr<Location> location,
                              std::shared_ptr<Workplace> workplace);
    /// The callback must outlive the dialog.
    ManagersListDialog& SetCallback(ICallback& callback);
    /// Reads the managers and the next one's price again.
    void UpdateData();
    void UpdateHireButton();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateHirePrice();

    int GetItemsCount() const override { return static_cast<int>(_unassignedManagers.size()); }
    int GetViewTypeNumber(int /*position*/) const override { return 0; }
    void SetupView(int position, int type, Node& itemObject) override;

    Ref<AssignedManagerListItemView> _assignedManagerView;
    Ref<OptimizedTypedListView> _listView;
    /// Shown while no manager is free.
    Ref<Node> _emptyView;
    Ref<Button> _hireManagerButton;
    Ref<Label> _hireManagerPrice;

    const LocationData* _locationData = nullptr;
    std::shared_ptr<Location> _location;
    std::shared_ptr<Workplace> _workplace;
    std::vector<std::shared_ptr<Manager>> _unassignedManagers;
    ICallback* _callback = nullptr;
    Color _defaultHirePriceColor;
    double _managerPrice = 0;
    BOOST_DESCRIBE_CLASS(ManagersListDialog, (Dialog), (), (),
                         (_assignedManagerView, _listView, _emptyView, _hireManagerButton, _hireManagerPrice))
};

} // namespace Vorsa
