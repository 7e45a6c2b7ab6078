/*
 * Switches on clicks and, within a group, turns off the toggle chosen before.
 */
#include "engine/ui/Toggle.h"

namespace Vorsa {

void Toggle::OnCreated() {
    if (isOn && group) group->_chosen = this;
    ShowState();
    // In a group this always asks for on, so clicking the chosen toggle changes nothing.
    Clicked.Add(this, [this] { SetOn(!isOn || group); });
}

void Toggle::SetOn(bool value) {
    if (isOn == value) return;
    isOn = value;
    ShowState();
    if (isOn && group) {
        const Ref<Toggle> previous = std::exchange(group->_chosen, this);
        if (previous && previous != this) previous->SetOn(false);
    }
    Changed(isOn);
}

void Toggle::ShowState() const {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

} // namespace Vorsa
