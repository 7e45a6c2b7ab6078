#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Button;
class Image;
class LocalizedText;

/// One house advert on screen. While it shows, game time stands still and the pointer and the back key are its own.
/// It closes by itself shortly after the countdown, or earlier when the player wants it to.
class HouseAdvertView : public Component {
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void HoldGameTime();
    void ShowStatus(int secondsLeft);
    void Close();

    Ref<Button> _closeButton;
    Ref<Image> _progress;
    Ref<LocalizedText> _status;
    Ref<Node> _rewardIcon;

    float _gameTimeScale = 0;
    float _secondsSinceEnd = 0;
    std::optional<int> _shownSeconds;

    BOOST_DESCRIBE_CLASS(HouseAdvertView, (Component), (), (), (_closeButton, _progress, _status, _rewardIcon))
};

} // namespace Vorsa
