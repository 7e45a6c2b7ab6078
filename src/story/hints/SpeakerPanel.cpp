/*
 * Runs a panel with one text and one pending action: the action button switches it off and runs
 * the action, while the other buttons switch it off and drop it.
 */
#include "story/hints/SpeakerPanel.h"

#include "engine/ui/Button.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void SpeakerPanel::OnCreated() {
    _actionButton->Clicked.Add(this, [this] {
        // Off before the action runs, so that an action which calls Say leaves the panel on.
        GetNode().SetActive(false);
        // Taken out first: the action may give the panel its next one.
        if (const auto action = std::exchange(_action, {})) action();
    });
    // These two buttons may be absent; the action button must be set.
    for (const Ref<Button>& putAway : {_closeButton, _besideButton})
        if (putAway)
            putAway->Clicked.Add(this, [this] {
                GetNode().SetActive(false);
                _action = {};
            });
}

void SpeakerPanel::Prepare(std::string_view textKey, std::function<void()> action) {
    _text->SetText(textKey);
    _action = std::move(action);
}

void SpeakerPanel::Say(std::string_view textKey, std::function<void()> action) {
    GetNode().SetActive(true);
    Prepare(textKey, std::move(action));
}

} // namespace Vorsa
