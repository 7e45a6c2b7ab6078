#pragma once

#include "engine/content/Template.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/ThreeButtonDialog.h"

#include <optional>
#include <span>

namespace Vorsa {

class Toast;

/// The place where a scene's dialogs open, one to a scene. It also offers ready-made questions, a progress overlay
/// and toasts. Any handler may be empty; its button then only closes the dialog.
class DialogsContainer : public Component {
public:
    using Handler = ThreeButtonDialog::Handler;
    using TextParts = std::vector<LocalizedText::Entry>;

    /// Shows a copy that the caller has made and set up.
    void ShowDialog(Dialog& dialog) { Controller().ShowDialog(dialog); }
    bool HasActiveDialog() const { return _dialogController && _dialogController->HasActiveDialog(); }
    /// The dialog that is shown above the others, if any.
    Dialog* TopDialog() const { return HasActiveDialog() ? _dialogController->GetDialogs().back().Get() : nullptr; }
    /// Every dialog that is shown, the top one last.
    std::span<const Ref<Dialog>> ShownDialogs() const {
        return _dialogController ? _dialogController->GetDialogs() : std::span<const Ref<Dialog>>();
    }
    /// Closes the top dialog; false when there is none.
    bool OnBackKey();

    /// The listener gets the number of shown dialogs after every change.
    void AddCountChangeListener(const Object* owner, std::function<void(int)> handler);
    void RemoveCountChangeListener(const Object* owner);

    ThreeButtonDialog& ShowTwoButtonsDialog(const std::string& titleKey, const std::string& messageKey,
                                            Handler positiveHandler, Handler negativeHandler);
    /// A tap outside never closes this one, whatever `withHideArea` says.
    ThreeButtonDialog& ShowTwoButtonsDialog(const std::string& titleKey, const std::string& messageKey,
                                            bool withHideArea, Handler positiveHandler, Handler negativeHandler);
    ThreeButtonDialog& ShowTwoButtonsDialog(const std::string& titleKey, TextArguments titleArgs,
                                            const std::string& messageKey, TextArguments messageArgs,
                                            Handler positiveHandler, Handler negativeHandler);
    ThreeButtonDialog& ShowTwoButtonsDialog(const std::string& titleKey, const std::string& delimiter,
                                            TextParts messageParts, Handler positiveHandler, Handler negativeHandler,
                                            Dialog::DialogHiddenHandler hiddenHandler);

    ThreeButtonDialog& ShowOneButtonDialog(const std::string& titleKey, const std::string& messageKey,
                                           Handler handler = {});
    ThreeButtonDialog& ShowOneButtonDialog(const std::string& titleKey, TextArguments titleArgs,
                                           const std::string& messageKey, TextArguments messageArgs,
                                           Handler handler = {});
    ThreeButtonDialog& ShowOneButtonDialog(const std::string& titleKey, const std::string& delimiter,
                                           TextParts messageParts, Handler handler);

    /// Covers the screen until `HideProgress`; there is never more than one overlay.
    void ShowProgress();
    void HideProgress();

    /// Replaces the toast that is showing, if any.
    void ShowToast(const std::string& textKey, TextArguments objects = {});

protected:
    void OnCreated() override { Controller(); }

    DialogController& Controller();

    /// A new copy of a dialog in its place, to be set up and then shown.
    template <class T> T& Create(const Template& dialogTemplate) { return dialogTemplate.Instantiate<T>(&Parent()); }

    template <class T> T& Open(T& dialog) {
        ShowDialog(dialog);
        return dialog;
    }

private:
    Node& Parent();
    ThreeButtonDialog& Common() { return Create<ThreeButtonDialog>(_commonDialogTemplate); }

    /// By default the node tagged "UiParentRect".
    Ref<Node> _parentRectTransform;
    Template _commonDialogTemplate;
    Template _progressLayoutTemplate;
    Template _toastTemplate;

    std::optional<DialogController> _dialogController;
    Ref<Node> _progressLayout;
    Ref<Toast> _currentToast;
    BOOST_DESCRIBE_CLASS(DialogsContainer, (Component), (), (),
                         (_parentRectTransform, _commonDialogTemplate, _progressLayoutTemplate, _toastTemplate))
};

} // namespace Vorsa
