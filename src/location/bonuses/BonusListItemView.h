#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Vorsa {

class BonusUiView;
class Button;
class Label;
class LocalizedText;
struct Bonus;

/// A group of equal bonuses in one of the bonuses dialog's lists. Only the inventory's have a count and a button.
class BonusListItemView : public Component {
public:
    using UseHandler = std::function<void(std::shared_ptr<Bonus>)>;

    void UpdateView(std::shared_ptr<Bonus> bonus, int64_t count, UseHandler onUseClicked);
    const std::shared_ptr<Bonus>& GetBonus() const { return _bonus; }
    void EnableUse();
    void DisableUse();

private:
    void OnCreated() override;

    Ref<BonusUiView> _bonusView;
    Ref<Label> _countText;
    Ref<Button> _useButton;
    Ref<LocalizedText> _getButtonText;
    /// Marks a bonus that costs a video.
    Ref<Node> _videoIcon;

    std::shared_ptr<Bonus> _bonus;
    UseHandler _onUseClicked;
    BOOST_DESCRIBE_CLASS(BonusListItemView, (Component), (), (),
                         (_bonusView, _countText, _useButton, _getButtonText, _videoIcon))
};

} // namespace Vorsa
