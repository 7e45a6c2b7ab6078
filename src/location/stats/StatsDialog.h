#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/lists/ItemPools.h"

#include <memory>

namespace Vorsa {

class LocationController;
class OptimizedTypedListView;
struct Robbery;
struct Workplace;
struct WorkplaceSetup;

/// The income of each stage of a location's chain, from the wallet back to the floors, and the state of each workplace.
class StatsDialog : public Dialog, public ITypedListAdapter {
public:
    /// Stored: 2 while a hint points at the statistics, 1 once this dialog has shown its help.
    static constexpr char STATS_HELP_KEY[] = "stats_help_shown";

    void Setup(LocationController& locationController);

private:
    /// The view types; also the positions of the first rows.
    enum Row { DeliveringRow, CollectingRow, RobberiesRow, FloorRow };

    int GetItemsCount() const override { return FloorRow + static_cast<int>(_robberies.size()); }
    int GetViewTypeNumber(int position) const override { return std::min<int>(position, FloorRow); }
    void SetupView(int position, int type, Node& itemObject) override;
    void ShowWorkplace(Node& row, const WorkplaceSetup& setup, Workplace* workplace) const;
    void MakeRoomForHelp();

    Ref<OptimizedTypedListView> _listView;
    /// Holds the list; while the help shows, it ends above the help instead of behind it, keeping its top edge.
    Ref<Node> _listWell;
    Ref<Node> _statsHelp;

    Ref<LocationController> _locationController;
    std::shared_ptr<Workplace> _delivering;
    std::shared_ptr<Workplace> _collecting;
    std::vector<std::shared_ptr<Robbery>> _robberies;
    BOOST_DESCRIBE_CLASS(StatsDialog, (Dialog), (), (), (_listView, _listWell, _statsHelp))
};

} // namespace Vorsa
