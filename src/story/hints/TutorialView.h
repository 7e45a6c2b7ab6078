#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "story/hints/TutorialType.h"

#include <functional>
#include <string_view>

namespace Vorsa {

class LocalizedText;
class TapArea;

/// A hint bubble in the world, with a hand that can rest on a target or swipe between two points.
class TutorialView : public Component, public PointerListener {
public:
    /// Stands over the node and opens towards the middle of the scene. The action answers a tap on bubble or hand.
    void Show(TutorialType type, std::string_view textKey, const Node& over, std::function<void(TutorialType)> action);
    /// Follows the target at an offset, until the hand is tapped.
    void SetupClickHand(Node& target, std::function<void()> action, glm::vec2 offset);
    void SetupSwipeHand(glm::vec2 from, glm::vec2 to);
    void SetupWithoutHand();
    void StopClickHand();
    void SetupOffset(glm::vec2 offset) { _offset = offset; }
    /// Lets taps pass through the bubble.
    void DisableBoxCollider2D();
    /// Whether the hand is pressed at this moment.
    bool ClickedNow() const { return _clickedNow; }

private:
    void OnFrame() override;
    void OnPointerClick(const Pointer& pointer) override;
    /// Ends whatever the hand was doing; while it is shown the bubble takes no taps.
    void ResetHand(bool shown);
    /// Shows one of the hand's three looks.
    void ShowOnly(const Node& look);
    void Press(bool pressed);

    Ref<LocalizedText> _text;
    Ref<Node> _background;
    Ref<TapArea> _selfCollider;
    Ref<Node> _handParent;
    Ref<Node> _arrow;
    Ref<Node> _handUp;
    Ref<Node> _handDown;
    float _clickInterval = 0.5f;

    float _clickTimer = 0;
    bool _clickedNow = false;
    /// Set only while the hand is clicking.
    Ref<Node> _clickTarget;
    glm::vec2 _offset{0};
    TutorialType _type = TutorialType::NONE;
    std::function<void(TutorialType)> _onActionClicked;
    std::function<void()> _onHandActionClicked;
    BOOST_DESCRIBE_CLASS(TutorialView, (Component), (), (),
                         (_text, _background, _selfCollider, _handParent, _arrow, _handUp, _handDown, _clickInterval))
};

} // namespace Vorsa
