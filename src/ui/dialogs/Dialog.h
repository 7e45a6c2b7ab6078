#pragma once

#include "engine/ui/Button.h"

namespace Vorsa {

/// A window over the scene, on the root of its template. Each copy is shown once: hiding it destroys it, at the end of
/// the frame, so a dialog may hide itself from anywhere, even from inside `Show`.
class Dialog : public Component {
public:
    using DialogShownHandler = std::function<void(Dialog&)>;
    using DialogHiddenHandler = std::function<void(Dialog&)>;

    bool Visible() const { return _visible; }
    /// Puts it above all else in the parent. Does nothing while it is shown.
    virtual void Show(Node& parentTransform);
    /// Does nothing unless it is shown and `IsCanHide`.
    virtual void Hide();
    /// Raises the event that matches its state.
    void NotifyListeners();

    /// Handlers run in the order they were added, and end with their owner. These calls chain.
    Dialog& AddShownHandler(const Object* owner, DialogShownHandler handler);
    Dialog& RemoveShownHandler(const Object* owner);
    virtual Dialog& AddHiddenHandler(const Object* owner, DialogHiddenHandler handler);
    virtual Dialog& RemoveHiddenHandler(const Object* owner);

    /// Makes it the last child of its canvas, and draws it over a comic strip.
    void SetOnTopCanvas();
    /// From now on a tap beside the window does not close it.
    Dialog& DisableHideArea();

    /// Cleared by a dialog that must stay open during some action.
    bool IsCanHide = true;

protected:
    /// A dialog with a start step of its own runs this one first.
    void OnStart() override;

    /// Both optional.
    Ref<Button> _closeButton;
    Ref<Button> _hideDialogButtonArea;

private:
    bool _visible = false;
    Event<Dialog&> OnDialogShown;
    Event<Dialog&> OnDialogHidden;
    BOOST_DESCRIBE_CLASS(Dialog, (Component), (), (_closeButton, _hideDialogButtonArea), ())
};

} // namespace Vorsa
