/*
 * Takes one weapon off the count per click, announces it through `Used` and refills the bar until
 * the button can be pressed again.
 */
#include "minigames/escape/WeaponButton.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "minigames/escape/GD.h"

namespace Vorsa {

void WeaponButton::OnLoaded() { _button->Clicked.Add(this, &WeaponButton::Use); }

void WeaponButton::Reset() {
    SetCount(GD::thorns);
    Lock();
}

void WeaponButton::Use() {
    SetCount(curWeaponNum - 1);
    Lock();
    Used();
}

void WeaponButton::Lock() {
    curWeaponReloadTime = weaponReloadTime;
    weaponReloadBar->fill = 0;
    _button->interactable = false;
}

void WeaponButton::Reload() {
    // With none left the wait stands still, so a weapon added later still has the full reload time
    // ahead of it.
    if (curWeaponReloadTime <= 0 || curWeaponNum <= 0) return;
    curWeaponReloadTime = std::max(curWeaponReloadTime - Time::Delta(), 0.0f);
    weaponReloadBar->fill = 1 - curWeaponReloadTime / weaponReloadTime;
    // The clamp above ends on exactly 0, which is what lets this equality come true.
    _button->interactable = curWeaponReloadTime == 0;
}

void WeaponButton::SetCount(int count) {
    curWeaponNum = count;
    _count->SetText(std::to_string(count));
}

} // namespace Vorsa
