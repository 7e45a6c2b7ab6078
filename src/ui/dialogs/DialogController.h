#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Vorsa {

class Dialog;
class Node;

/// Keeps the stack of shown dialogs and tells who asks how high it is.
class DialogController : public Object {
public:
    explicit DialogController(Node& containerTransform);

    /// Shows the dialog above the others. It may have hidden itself again by the time this returns.
    void ShowDialog(Dialog& dialog);
    bool HasActiveDialog() const { return !_activeDialogs.empty(); }
    /// From the bottom to the top. Hiding a dialog changes this list, so walk a copy for that.
    const std::vector<Ref<Dialog>>& GetDialogs() const { return _activeDialogs; }
    /// Needs a shown dialog.
    void CloseTopDialog();

    /// Raised with the new count after every showing and hiding.
    Event<int> OnCountChanged;

private:
    void OnDialogShown(Dialog& dialog);
    void OnDialogHidden(Dialog& dialog);
    void Announce(const Dialog& dialog) const;

    std::vector<Ref<Dialog>> _activeDialogs;
    Ref<Node> _containerTransform;
};

} // namespace Vorsa
