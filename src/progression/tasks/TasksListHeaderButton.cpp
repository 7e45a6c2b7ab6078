/*
 * Shows a tab header as on or off and tells its owner; a tap on a header that is already on does
 * nothing, so it does not reload the tab.
 */
#include "progression/tasks/TasksListHeaderButton.h"

#include "engine/render/Image.h"
#include "engine/ui/Button.h"

namespace Vorsa {

void TasksListHeaderButton::OnStart() {
    GetNode().Require<Button>().Clicked.Add(this, [this] {
        if (!_isChecked) SetChecked(true);
    });
}

void TasksListHeaderButton::SetChecked(bool checked) {
    // Set first, so that handlers of the event read the new state.
    _isChecked = checked;
    GetNode().Require<Image>().picture = checked ? _checkedSprite : _uncheckedSprite;
    if (_pattern) _pattern->SetActive(checked);
    OnCheckChanged(checked);
}

} // namespace Vorsa
