/*
 * Shows a tutorial text beside a node, with a hand or arrow that points at a target or acts out a
 * swipe. Show comes first, because the type it stores decides which pointer SetupClickHand picks.
 * Each hand setup goes through ResetHand, which stops the previous tweens and target, so the click
 * and swipe modes never run together. A click target is followed frame by frame, while a swipe is
 * driven by tweens.
 */
#include "story/hints/TutorialView.h"

#include "engine/input/TapArea.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "ui/localization/LocalizedText.h"

#include <cmath>

namespace Vorsa {

namespace {
constexpr float SwipeSeconds = 0.8f;
constexpr float ReturnSeconds = 1;
} // namespace

void TutorialView::Show(TutorialType type, std::string_view textKey, const Node& over,
                        std::function<void(TutorialType)> action) {
    _type = type;
    _onActionClicked = std::move(action);
    if (type == TutorialType::CLICK_ON_COLLECTOR_MANAGER || type == TutorialType::CLICK_ON_UPGRADES) ShowOnly(*_arrow);
    _text->SetText(textKey);
    GetNode().SetPosition(over.Position() + glm::vec2(0, 1));

    // Text and background go to the side facing the middle: over a node at x = -2 the side is 1,
    // so they stand to the right and the background's x scale turns negative. Taking absolute
    // values first keeps repeated calls from flipping them back.
    const float side = over.Position().x < 0 ? 1.0f : -1.0f;
    for (Node* node : {&_text->GetNode(), _background.Get()})
        node->SetAt({side * std::abs(node->At().x), node->At().y});
    _background->SetScale({-side * std::abs(_background->Scale().x), _background->Scale().y});
}

void TutorialView::SetupClickHand(Node& target, std::function<void()> action, glm::vec2 offset) {
    // Has to come first: it clears the target and disables the hand's tap area, both of which are
    // set below.
    ResetHand(true);
    _clickTarget = &target;
    SetupOffset(offset);
    _onHandActionClicked = std::move(action);
    _clickedNow = false;
    _handParent->SetPosition(target.Position());
    _handParent->Require<TapArea>().SetEnabled(true);
    ShowOnly(_type == TutorialType::START ? *_handUp : *_arrow);
}

void TutorialView::SetupSwipeHand(glm::vec2 from, glm::vec2 to) {
    ResetHand(true);
    _handParent->SetPosition(from);
    Press(true);
    // One round lasts 1.8 seconds: 0.8 pressed on the way there, 1 released on the way back. The
    // sequence is tied to this view, which lets ResetHand kill it.
    Tweens::Sequence(*this)
        .Append(Tweens::Move(*_handParent, to, SwipeSeconds))
        .AppendCallback([this] { Press(false); })
        .Append(Tweens::Move(*_handParent, from, ReturnSeconds))
        .AppendCallback([this] { Press(true); })
        .SetLoops(Tween::Forever);
}

void TutorialView::SetupWithoutHand() { ResetHand(false); }

void TutorialView::StopClickHand() {
    Press(_clickedNow);
    _handParent->SetActive(false);
    _clickTarget = nullptr;
}

void TutorialView::DisableBoxCollider2D() { _selfCollider->SetEnabled(false); }

void TutorialView::OnFrame() {
    if (!_clickTarget) return;
    _clickTimer += Time::Delta();
    if (_clickTimer > _clickInterval) {
        // Keeps the remainder instead of starting from zero, so the rhythm does not drift: with an
        // interval of 0.5, a timer at 0.6 goes on from 0.1.
        _clickTimer = std::fmod(_clickTimer, _clickInterval);
        _clickedNow = !_clickedNow;
    }
    // Set every frame so that the hand stays on a target that moves.
    _handParent->SetPosition(_clickTarget->Position() + _offset);
}

void TutorialView::OnPointerClick(const Pointer&) {
    // Remembered before the actions run, since the first of them may set or clear the target.
    const bool onHand = static_cast<bool>(_clickTarget);
    if (onHand) _handParent->SetActive(false);
    // Called through a copy, because the action may call Show and replace the stored function
    // while it is running.
    if (const auto action = _onActionClicked) action(_type);
    if (const auto action = _onHandActionClicked; action && onHand) action();
}

void TutorialView::ResetHand(bool shown) {
    Tweens::Kill(*this);
    _clickTarget = nullptr;
    _handParent->SetActive(shown);
    _handParent->Require<TapArea>().SetEnabled(false);
    // The view's own collider is on just when no hand is shown. With a click hand the tap area on
    // the hand takes over; during a swipe both are off.
    _selfCollider->SetEnabled(!shown);
}

void TutorialView::ShowOnly(const Node& look) {
    // Compares addresses, so the look passed must be one of these three nodes; another would
    // switch them all off.
    for (const auto& node : {_arrow, _handUp, _handDown}) node->SetActive(node == &look);
}

void TutorialView::Press(bool pressed) {
    _clickedNow = pressed;
    ShowOnly(pressed ? *_handDown : *_handUp);
}

} // namespace Vorsa
