#pragma once

#include "engine/ui/Button.h"

namespace Vorsa {

/// A window over the scene, made for one showing: its opener copies a template and sets it up, the container shows
/// it, and hiding destroys it.
class Dialog : public Component {
public:
    using DialogHandler = std::function<void(Dialog&)>;

    bool Visible() const { return _visible; }

    /// Switches it on as the parent's topmost child.
    virtual void Show(Node& parentTransform);
    /// Does nothing unless it is shown and `IsCanHide`. May be called from any of its own handlers.
    virtual void Hide();
    void NotifyListeners();

    Dialog& AddShownHandler(const Object* owner, DialogHandler handler);
    Dialog& RemoveShownHandler(const Object* owner);
    virtual Dialog& AddHiddenHandler(const Object* owner, DialogHandler handler);
    virtual Dialog& RemoveHiddenHandler(const Object* owner);

    /// Makes it the last child of the nearest canvas above it.
    void SetOnTopCanvas();
    /// The area around the window stays, but no longer closes the dialog.
    Dialog& DisableHideArea();

    bool IsCanHide = true;

protected:
    void OnStart() override;

    Ref<Button> _closeButton;
    Ref<Button> _hideDialogButtonArea;

private:
    bool _visible = false;
    Event<Dialog&> OnDialogShown;
    Event<Dialog&> OnDialogHidden;

    BOOST_DESCRIBE_CLASS(Dialog, (Component), (), (_closeButton, _hideDialogButtonArea), ())
};

} // namespace Vorsa
