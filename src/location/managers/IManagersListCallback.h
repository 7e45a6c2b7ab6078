#pragma once

#include <memory>

namespace Vorsa {

class ManagersListDialog;
struct Manager;
struct Workplace;

/// Hears what the player chooses in the managers list, and decides what comes of it.
class IManagersListCallback {
public:
    virtual void OnHireNewManagerClicked(ManagersListDialog& dialog, Workplace& workplace) = 0;
    virtual void OnUnassignManagerClicked(ManagersListDialog& dialog, Workplace& workplace,
                                          std::shared_ptr<Manager> manager) = 0;
    virtual void OnAssignManagerClicked(ManagersListDialog& dialog, Workplace& workplace,
                                        std::shared_ptr<Manager> manager) = 0;
    virtual void OnSellManagerClicked(ManagersListDialog& dialog, Workplace& workplace,
                                      std::shared_ptr<Manager> manager) = 0;

protected:
    ~IManagersListCallback() = default;
};

} // namespace Vorsa
