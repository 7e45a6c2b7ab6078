/*
 * Wheel slots that each hold one prize and show it. `Setup` chooses the prize, and the accessor of
 * the slot then gives it to whoever pays it out. The bonus and set slots keep plain pointers to
 * their data, which must therefore outlive them.
 */
#pragma once

#include "economy/prizes/ChestType.h"
#include "engine/content/Config.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <map>

namespace Vorsa {

// Slots whose prize grows with each attempt of a cycle. `Setup` takes the attempt, 0 to 2; any other keeps the prize.

class Image;
class Label;
class LocationDataContainer;
struct BonusData;
struct BonusSetData;
struct BonusesSetup;

// The label is written together with the count, so the two agree after `Setup`.
class DiamondPrizeRoullette : public Component {
public:
    void Setup(int attempt);
    int DiamondsCount() const { return _diamondsCount; }

private:
    Ref<Label> _countText;
    int _diamondsCount = 0;
    BOOST_DESCRIBE_CLASS(DiamondPrizeRoullette, (Component), (), (), (_countText))
};

/// Some minutes of the game's income.
class RouletteMoneyPrizeView : public Component {
public:
    // Virtual, so that a call through this type reaches the skull slot's own choice.
    virtual void Setup(int attempt);
    double MoneyCount() const { return _moneyCount; }

protected:
    // Protected because `RouletteSkullView` writes to it too.
    Ref<Label> _countText;

private:
    Config<LocationDataContainer> _locationDataContainer;
    // Fixed at `Setup`; income that changes later does not alter it.
    double _moneyCount = 0;
    BOOST_DESCRIBE_CLASS(RouletteMoneyPrizeView, (Component), (), (_countText), (_locationDataContainer))
};

/// Money on the first two attempts, and a blank on the last.
class RouletteSkullView : public RouletteMoneyPrizeView {
public:
    void Setup(int attempt) override;

private:
    void OnStart() override;

    Ref<Image> _image;
    Picture _moneySprite;
    Picture _skullSprite;
    BOOST_DESCRIBE_CLASS(RouletteSkullView, (RouletteMoneyPrizeView), (), (), (_image, _moneySprite, _skullSprite))
};

// Attempts draw from places 0 to 3, 0 to 5 and 6 to 10, so the second can repeat a bonus of the
// first.
class RouletteBonusView : public Component {
public:
    void Setup(int attempt);
    void Setup(const Vorsa::BonusData& data);
    // `Vorsa::` is needed because the method hides the type of the same name. Null until a bonus
    // has been set.
    const Vorsa::BonusData* BonusData() const { return _bonusData; }

private:
    Ref<Image> _image;
    Ref<Label> _valueText;
    Config<BonusesSetup> _bonusesSetup;
    const Vorsa::BonusData* _bonusData = nullptr;
    BOOST_DESCRIBE_CLASS(RouletteBonusView, (Component), (), (), (_image, _valueText, _bonusesSetup))
};

// Attempts draw from places 0 to 3, 3 to 5 and 6 to 11; place 3 can come up on either of the first
// two.
class RouletteSetPrizeView : public Component {
public:
    void Setup(int attempt);
    void Setup(const Vorsa::BonusSetData& data);
    const Vorsa::BonusSetData* BonusSetData() const { return _setData; }

private:
    Ref<Image> _image;
    Config<BonusesSetup> _bonusesSetup;
    const Vorsa::BonusSetData* _setData = nullptr;
    BOOST_DESCRIBE_CLASS(RouletteSetPrizeView, (Component), (), (), (_image, _bonusesSetup))
};

class RoulletteChestPrizeView : public Component {
public:
    void Setup(int attempt);
    Vorsa::ChestType ChestType() const { return _chestType; }

private:
    Ref<Image> _image;
    // Needs an entry for bronze, gold and platinum.
    std::map<Vorsa::ChestType, Picture> _sprites;
    // Before `::` only types and namespaces are looked up, so the method `ChestType()` does not
    // get in the way here.
    Vorsa::ChestType _chestType = ChestType::NONE;
    BOOST_DESCRIBE_CLASS(RoulletteChestPrizeView, (Component), (), (), (_image, _sprites))
};

} // namespace Vorsa
