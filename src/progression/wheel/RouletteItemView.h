#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Image;
class Label;
struct RoulettePrize;

/// One slot of the wheel: a picture and a time.
class RouletteItemView : public Component {
public:
    /// Whole hours when it is more than one hour, else whole minutes.
    static std::string DurationText(int64_t seconds);

    void SetupView(const RoulettePrize& prize) const;

private:
    Ref<Image> _prizeImage;
    Ref<Label> _prizeDurationText;
    /// Tells how strong a bonus is.
    Ref<Label> _ratioText;
    BOOST_DESCRIBE_CLASS(RouletteItemView, (Component), (), (), (_prizeImage, _prizeDurationText, _ratioText))
};

} // namespace Vorsa
