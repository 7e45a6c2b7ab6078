#pragma once

#include "engine/content/Config.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class CountdownTimer;
class Image;
class Label;
class LocalizedText;
struct Bonus;
struct BonusData;
struct BonusesSetup;

/// One bonus: its picture, its multiplier, and its duration or the time it has left. Each part is optional.
class BonusUiView : public Component {
public:
    void Setup(const Bonus& bonus);
    void Setup(const BonusData& data);
    /// By its number in the catalogue.
    void Setup(int number);
    /// Changes only the duration, to a part of that entry's; a divider of 0 leaves it whole.
    void Setup(int number, int64_t durationDivider);

private:
    void ShowDuration(int64_t ticks);

    Config<BonusesSetup> _bonusesSetup;
    /// Counts a running bonus down instead of showing its duration.
    bool _isActiveUI = false;
    Ref<Image> _fillingImage;
    Ref<Label> _valueText;
    Ref<LocalizedText> _durationText;
    Ref<CountdownTimer> _countdownTimer;
    BOOST_DESCRIBE_CLASS(BonusUiView, (Component), (), (),
                         (_bonusesSetup, _isActiveUI, _fillingImage, _valueText, _durationText, _countdownTimer))
};

/// Only the picture of a bonus.
class BonusUiViewSmall : public Component {
public:
    void Setup(const Bonus& bonus);
    void Setup(const BonusData& data);
    void Setup(int number);
    /// A number outside the catalogue gives its nearest entry.
    void Setup(int number, int64_t durationDivider);

private:
    Config<BonusesSetup> _bonusesSetup;
    Ref<Image> _backImage;
    BOOST_DESCRIBE_CLASS(BonusUiViewSmall, (Component), (), (), (_bonusesSetup, _backImage))
};

} // namespace Vorsa
