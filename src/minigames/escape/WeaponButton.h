#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Button;
class Image;
class Label;

/// Counts the vehicle's weapons and locks its button for a while after each use. With none left it stays locked.
class WeaponButton : public Component {
public:
    /// Full, and locked.
    void Reset();
    void AddWeapon() { SetCount(curWeaponNum + 1); }
    void Reload();

    Event<> Used;

private:
    void OnLoaded() override;
    void Use();
    void Lock();
    void SetCount(int count);

    Ref<Button> _button;
    Ref<Image> weaponReloadBar;
    Ref<Label> _count;
    float weaponReloadTime = 1;

    int curWeaponNum = 0;
    float curWeaponReloadTime = 0;

    BOOST_DESCRIBE_CLASS(WeaponButton, (Component), (), (), (_button, weaponReloadBar, _count, weaponReloadTime))
};

} // namespace Vorsa
