#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "location/town/CityBalance.h"

#include <vector>

namespace Vorsa {

class Button;
class LocalizedText;

/// One of the city screen's three things to build up: a buy button with its price and level, and the pieces that
/// show the progress. A derived line names its currency and arranges the pieces.
class UpgradeLine : public Component {
public:
    /// Buys the next level, if there is one and the player can pay.
    void Upgrade();

protected:
    /// `balanceMessage` announces changes of the line's currency. `givenPieces` stand there at level 0.
    UpgradeLine(CityUpgradeType type, const char* balanceMessage, int givenPieces)
        : _type(type), _balanceMessage(balanceMessage), _givenPieces(givenPieces) {}

    int Level() const;
    Node& Piece(int index) const { return *_upgrades.at(static_cast<size_t>(index)); }
    int PiecesCount() const { return static_cast<int>(_upgrades.size()); }

    virtual double Price() const { return CityBalance::GetUpgradePrice(_type); }
    virtual double Balance() const = 0;
    virtual void Pay(double price) = 0;
    /// Switches the pieces on and off to match the level.
    virtual void ShowLevel(int level) = 0;
    /// Celebrates and announces a level that has just been stored and shown.
    virtual void UnlockUpgrade(int level) = 0;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override;
    void UpdatePriceView();
    int LastLevel() const { return PiecesCount() - _givenPieces; }

    CityUpgradeType _type;
    const char* _balanceMessage;
    int _givenPieces;
    std::vector<Ref<Node>> _upgrades;
    Ref<Button> _upgradeButton;
    Ref<LocalizedText> _upgradePrice;
    Ref<LocalizedText> _upgradeLvlTextInLine;
    Color _notEnoughtMoneyColor;
    Color _regularPriceColor;
    BOOST_DESCRIBE_CLASS(UpgradeLine, (Component), (), (),
                         (_upgrades, _upgradeButton, _upgradePrice, _upgradeLvlTextInLine, _notEnoughtMoneyColor))
};

} // namespace Vorsa
