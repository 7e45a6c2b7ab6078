#pragma once

#include "engine/content/Config.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class BonusUiViewSmall;
class Image;
class LocalizedText;
class WeaponSetup;
struct WantedPerson;

/// What catching a person pays: diamonds, bonuses and a weapon.
class WantedRewardView : public Component {
public:
    void Setup(const WantedPerson& person);

    Node& BonusIcon() const;
    Node& WeaponIcon() const;

private:
    Config<WeaponSetup> _weaponSetup;
    Ref<Image> _weaponImage;
    Ref<LocalizedText> _diamondsRewardText;
    Ref<LocalizedText> _bonusesCountRewardText;
    Ref<BonusUiViewSmall> _bonusView;
    /// A smaller count of bonuses is not written.
    int _leastCountShown = 2;
    BOOST_DESCRIBE_CLASS(WantedRewardView, (Component), (), (),
                         (_weaponSetup, _weaponImage, _diamondsRewardText, _bonusesCountRewardText, _bonusView,
                          _leastCountShown))
};

} // namespace Vorsa
