/*
 * Lets a copy of the knob follow the hint's hand: `EnableHelp` looks the hand up, `OnFrame`
 * follows it, and a purchase ends it by clearing `_tutorialView`.
 */
#include "story/pointers/SwipeButtonHelp.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "engine/render/Image.h"
#include "engine/scene/Find.h"
#include "engine/tween/Tweens.h"
#include "story/hints/TutorialView.h"

namespace Vorsa {

namespace {
constexpr float GoBackSeconds = 0.2f;
}

void SwipeButtonHelp::OnCreated() {
    Messenger::AddListener(MessageKeys::RobberyPurchased, this, &SwipeButtonHelp::OnRobberyPurchased);
}

void SwipeButtonHelp::EnableHelp() {
    _spriteRenderer->SetEnabled(true);
    _tutorialHelpObject = FindWithTag("handView");
    // Without a hand or its view, the image shows but stays still.
    _tutorialView = _tutorialHelpObject ? _tutorialHelpObject->GetInParents<TutorialView>() : nullptr;
}

void SwipeButtonHelp::OnFrame() {
    if (!_tutorialView) return;
    if (_tutorialView->ClickedNow()) {
        GetNode().SetPosition({_tutorialHelpObject->Position().x, GetNode().Position().y});
        _needToBack = true;
    } else if (std::exchange(_needToBack, false)) {
        // `_needToBack` is cleared as it is read, so the way back starts once per release, not on
        // each frame.
        Tweens::LocalMove(GetNode(), {0, 0}, GoBackSeconds);
    }
}

void SwipeButtonHelp::OnRobberyPurchased() {
    _tutorialView = nullptr;
    _spriteRenderer->SetEnabled(false);
}

} // namespace Vorsa
