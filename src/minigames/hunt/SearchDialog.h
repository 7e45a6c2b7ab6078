#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Vorsa {

class Button;
class CountdownTimer;
class Image;

/// A face with a countdown, at whose end a button appears.
class SearchDialog : public Component {
public:
    /// For a panel that has started. The duration is in ticks.
    void Setup(int64_t duration, Picture face, std::function<void()> onTakeMoney);

private:
    void OnStart() override;
    void CountDown(int64_t duration);

    Ref<CountdownTimer> _timer;
    Ref<Image> _faceImage;
    Ref<Button> _takeMoneyButton;
    BOOST_DESCRIBE_CLASS(SearchDialog, (Component), (), (), (_timer, _faceImage, _takeMoneyButton))
};

} // namespace Vorsa
