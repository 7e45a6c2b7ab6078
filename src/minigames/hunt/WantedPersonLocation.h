#pragma once

#include "engine/content/Config.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class Button;
class CountdownTimer;
class HuntCar;
class Image;
class LoadSceneButton;
class LocalizedText;
class ParallacsSpeedController;
class WantedPersonsViewSetup;
class WantedRewardView;
struct BonusesSetup;
struct WantedPerson;

/// Runs the hunt's scene: idle until a person is chosen, on the road until the countdown ends, then waiting for the
/// reward to be taken.
class WantedPersonLocation : public Component {
public:
    /// Shows the hunt for that person, or the idle scene for null.
    void SetPerson(std::shared_ptr<WantedPerson> person);
    void TakeReward();

private:
    void OnStart() override;

    void ConnectControls();
    void ShowPerson(bool alreadyShown);
    void SetInAction(bool inAction);
    void SetRewardReady(bool ready);
    void OnCountdownEnd();
    bool IsHuntRunning() const;
    void OfferSpeedUp();
    void SpeedUpSearch();
    void SpeedUpRide(bool fast);
    /// A clock that was set back by so many ticks must not lengthen the hunt.
    void CorrectRewind(int64_t rewind);
    void PayDiamonds();
    void PayBonuses();
    void PayWeapon();

    Config<WantedPersonsViewSetup> _viewSetup;
    Config<BonusesSetup> _bonusesSetup;
    Ref<Button> _openListButton;
    Ref<Button> _findAvictim;
    Ref<Button> _speedUpButton;
    Ref<Button> _takeRewardButton;
    Ref<LoadSceneButton> _loadSceneButton;
    /// The looks of the list's button with and without a hunt.
    Picture _busyListLook;
    Picture _idleListLook;
    Ref<Node> _idleParent;
    Ref<Node> _personParent;
    Ref<Node> _caughtStamp;
    Ref<Image> _faceImage;
    Ref<LocalizedText> _nameText;
    Ref<WantedRewardView> _rewardView;
    Ref<Node> _diamondIcon;
    Ref<Node> _timerParent;
    Ref<CountdownTimer> _timer;
    Ref<HuntCar> _car;
    std::vector<Ref<ParallacsSpeedController>> _parallacses;

    std::shared_ptr<WantedPerson> _person;
    BOOST_DESCRIBE_CLASS(WantedPersonLocation, (Component), (), (),
                         (_viewSetup, _bonusesSetup, _openListButton, _findAvictim, _speedUpButton, _takeRewardButton,
                          _loadSceneButton, _busyListLook, _idleListLook, _idleParent, _personParent, _caughtStamp,
                          _faceImage, _nameText, _rewardView, _diamondIcon, _timerParent, _timer, _car, _parallacses))
};

} // namespace Vorsa
