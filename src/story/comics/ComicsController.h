#pragma once

#include "engine/scene/Component.h"
#include "story/comics/ComicsType.h"

#include <functional>
#include <optional>
#include <vector>

namespace Vorsa {

class Button;
class IComicsView;

/// The root of one comic strip on screen. The first skip shows the whole page and the next ends the strip; a speed-up
/// moves on by one panel. What follows the end, hiding included, is up to the continue handler.
class ComicsController : public Component {
public:
    ComicsType Type() const { return _type; }
    void SetContinueHandler(std::function<void(ComicsType)> handler) { _onContinueClicked = std::move(handler); }
    /// Gives sound and camera back to the scene and destroys the strip.
    void Hide();
    /// The number of a voice that has not spoken in this strip yet, while one is left.
    std::optional<int> DrawVoice(bool woman);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnSkipClicked();
    void SpeedUpClicked();
    bool IsEverythingShown() const;
    void Continue();

    ComicsType _type = ComicsType::NONE;
    Ref<Button> _skipButton;
    Ref<Button> _speedUpButton;
    /// Takes the skip button's place once the page is complete.
    Ref<Button> _continueButton;

    std::vector<IComicsView*> _comicsViews;
    std::function<void(ComicsType)> _onContinueClicked;
    std::vector<int> _manNumbers{1, 2, 4, 5, 7, 8, 10, 11, 14, 15, 17, 18, 19, 20, 3, 6, 9, 12, 13, 16};
    std::vector<int> _womanNumbers{12};
    BOOST_DESCRIBE_CLASS(ComicsController, (Component), (), (), (_type, _skipButton, _speedUpButton, _continueButton))
};

} // namespace Vorsa
