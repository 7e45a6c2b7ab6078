#pragma once

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "testing/TestingDialogListElementData.h"

namespace Vorsa {

/// The label of one row. Rows are reused, so the dialog sets up all that a row shows each time it lends it out.
class TestingDialogListElement : public Component {
public:
    void SetText(const std::string& text);

protected:
    /// Runs a copy, since an action may have the row set up anew.
    static void Run(TestingDialogListElementData::Action action);

private:
    Ref<Label> _textAsset;

    BOOST_DESCRIBE_CLASS(TestingDialogListElement, (Component), (), (), (_textAsset))
};

/// A switch: a tap sets or resets, by the state that the check function gives.
class TestingDialogListBtnCheck : public TestingDialogListElement {
public:
    bool ButtonState() const { return _buttonState; }
    /// Shows the reset picture while set, the set picture otherwise.
    void ButtonState(bool state);
    void ReadState();

    TestingDialogListElementData::Action setAction;
    TestingDialogListElementData::Action resetAction;
    TestingDialogListElementData::CheckStateDelegate checkStateDelegate;

private:
    void OnCreated() override;

    Ref<Button> _checkButton;
    Ref<Image> _buttonImage;
    Picture _setSprite;
    Picture _resetSprite;
    bool _buttonState = false;

    BOOST_DESCRIBE_CLASS(TestingDialogListBtnCheck, (TestingDialogListElement), (), (),
                         (_checkButton, _buttonImage, _setSprite, _resetSprite))
};

class TestingDialogListBtnAddRemove : public TestingDialogListElement {
public:
    TestingDialogListElementData::Action addAction;
    /// The remove action.
    TestingDialogListElementData::Action clearButton;

private:
    void OnCreated() override;

    Ref<Button> _addButton;
    Ref<Button> _resetButton;

    BOOST_DESCRIBE_CLASS(TestingDialogListBtnAddRemove, (TestingDialogListElement), (), (), (_addButton, _resetButton))
};

class TestingDialogListBtnClick : public TestingDialogListElement {
public:
    TestingDialogListElementData::Action clickAction;

private:
    void OnCreated() override;

    Ref<Button> _clickButton;

    BOOST_DESCRIBE_CLASS(TestingDialogListBtnClick, (TestingDialogListElement), (), (), (_clickButton))
};

} // namespace Vorsa
