#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

/// A title, a message and up to three answers. An answer runs its handlers in the order they were added, then hides
/// the dialog. The setters chain.
class ThreeButtonDialog : public Dialog {
public:
    using Handler = std::function<void()>;

    ThreeButtonDialog& SetTitle(const std::string& textKey);
    ThreeButtonDialog& SetTitle(const std::string& textKey, TextArguments args);
    ThreeButtonDialog& SetMessage(const std::string& textKey);
    ThreeButtonDialog& SetMessage(const std::string& textKey, TextArguments args);
    /// Several texts, joined by the delimiter.
    ThreeButtonDialog& SetMessageParts(const std::string& delimiter, std::vector<LocalizedText::Entry> parts);

    ThreeButtonDialog& SetPositiveEnabled(bool buttonEnabled) { return Switch(_positiveButton, buttonEnabled); }
    ThreeButtonDialog& SetNeutralEnabled(bool buttonEnabled) { return Switch(_neutralButton, buttonEnabled); }
    ThreeButtonDialog& SetNegativeEnabled(bool buttonEnabled) { return Switch(_negativeButton, buttonEnabled); }

    /// An empty handler is ignored. One without an owner lasts as long as the dialog; one with an owner also ends
    /// with it, and can be removed by it.
    ThreeButtonDialog& AddPositiveHandler(Handler handler, const Object* owner = nullptr);
    ThreeButtonDialog& AddNeutralHandler(Handler handler, const Object* owner = nullptr);
    ThreeButtonDialog& AddNegativeHandler(Handler handler, const Object* owner = nullptr);
    ThreeButtonDialog& RemovePositiveHandler(const Object* owner) { return Unsubscribe(OnPositive, owner); }
    ThreeButtonDialog& RemoveNeutralHandler(const Object* owner) { return Unsubscribe(OnNeutral, owner); }
    ThreeButtonDialog& RemoveNegativeHandler(const Object* owner) { return Unsubscribe(OnNegative, owner); }

    ThreeButtonDialog& RemoveHideArea();

    virtual void OnPositiveClicked() { Answer(OnPositive); }
    void OnNeutralClicked() { Answer(OnNeutral); }
    void OnNegativeClicked() { Answer(OnNegative); }

protected:
    void OnStart() override;

    Ref<Button> _negativeButton;
    Ref<Button> _neutralButton;
    Ref<Button> _positiveButton;
    Ref<LocalizedText> _txtMessage;
    Ref<LocalizedText> _txtTitle;

private:
    ThreeButtonDialog& Switch(const Ref<Button>& button, bool on);
    ThreeButtonDialog& Subscribe(Event<>& answer, Handler handler, const Object* owner);
    ThreeButtonDialog& Unsubscribe(Event<>& answer, const Object* owner);
    void Answer(const Event<>& answer);

    Event<> OnNegative;
    Event<> OnNeutral;
    Event<> OnPositive;
    BOOST_DESCRIBE_CLASS(ThreeButtonDialog, (Dialog), (),
                         (_negativeButton, _neutralButton, _positiveButton, _txtMessage, _txtTitle), ())
};

} // namespace Vorsa
