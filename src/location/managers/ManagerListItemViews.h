#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Vorsa {

class Button;
class LocationDataContainer;
class ManagerCard;
struct Manager;

using ManagerHandler = std::function<void(std::shared_ptr<Manager>)>;

/// The head of the managers list: who runs the workplace, or that nobody does.
class AssignedManagerListItemView : public Component {
public:
    void Setup(const LocationDataContainer& container, std::shared_ptr<Manager> manager,
               ManagerHandler onUnassignClicked);

private:
    void OnCreated() override;

    Ref<ManagerCard> _viewParent;
    Ref<Node> _vacantView;
    Ref<Button> _unassignButton;
    std::shared_ptr<Manager> _manager;
    ManagerHandler _onUnassignClicked;
    BOOST_DESCRIBE_CLASS(AssignedManagerListItemView, (Component), (), (), (_viewParent, _vacantView, _unassignButton))
};

/// A free manager in the list, shown by the `ManagerCard` on its node.
class UnassignedManagerListItemView : public Component {
public:
    void Setup(const LocationDataContainer& container, std::shared_ptr<Manager> manager, ManagerHandler onAssignClicked,
               ManagerHandler onSellClicked);

private:
    void OnCreated() override;

    Ref<Button> _assignButton;
    /// Optional; a special manager is never for sale.
    Ref<Button> _sellButton;
    std::shared_ptr<Manager> _manager;
    ManagerHandler _onAssignClicked;
    ManagerHandler _onSellClicked;
    BOOST_DESCRIBE_CLASS(UnassignedManagerListItemView, (Component), (), (), (_assignButton, _sellButton))
};

} // namespace Vorsa
