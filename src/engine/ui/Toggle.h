#pragma once

#include "engine/ui/Button.h"

namespace Vorsa {

class Toggle;

/// Shared by toggles of which at most one is on. The player cannot switch that one off, only choose another.
class ToggleGroup : public Component {
    friend class Toggle;
    Ref<Toggle> _chosen;
};

/// A button that stays on or off, and shows one node for each state.
class Toggle : public Button {
public:
    bool IsOn() const { return isOn; }
    /// Raises `Changed` if the state changes, after switching off the other toggle of its group.
    void SetOn(bool value);

    Event<bool> Changed;

private:
    void OnCreated() override;
    void ShowState() const;

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Node> on;
    Ref<Node> off;
    BOOST_DESCRIBE_CLASS(Toggle, (Button), (), (), (isOn, group, on, off))
};

} // namespace Vorsa
