#pragma once

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "testing/TestingDialogListElementData.h"

namespace Vorsa {

/// The view of one row; rows are reused, so `Setup` replaces all that an earlier one gave.
class TestingDialogListElement : public Component {
public:
    virtual void Setup(const TestingDialogListElementData& data);

protected:
    /// Runs a copy, since an action may have the row set up anew.
    static void Run(TestingDialogListElementData::Action action);

    TestingDialogListElementData _data;

private:
    Ref<Label> _textAsset;

    BOOST_DESCRIBE_CLASS(TestingDialogListElement, (Component), (), (), (_textAsset))
};

class TestingDialogListBtnCheck : public TestingDialogListElement {
public:
    void Setup(const TestingDialogListElementData& data) override;

private:
    void OnCreated() override;
    void ReadState();

    Ref<Button> _checkButton;
    Ref<Image> _buttonImage;
    /// Shown while a tap would set, and while it would reset.
    Picture _setSprite;
    Picture _resetSprite;
    bool _buttonState = false;

    BOOST_DESCRIBE_CLASS(TestingDialogListBtnCheck, (TestingDialogListElement), (), (),
                         (_checkButton, _buttonImage, _setSprite, _resetSprite))
};

class TestingDialogListBtnAddRemove : public TestingDialogListElement {
    void OnCreated() override;

    Ref<Button> _addButton;
    Ref<Button> _resetButton;

    BOOST_DESCRIBE_CLASS(TestingDialogListBtnAddRemove, (TestingDialogListElement), (), (), (_addButton, _resetButton))
};

class TestingDialogListBtnClick : public TestingDialogListElement {
    void OnCreated() override;

    Ref<Button> _clickButton;

    BOOST_DESCRIBE_CLASS(TestingDialogListBtnClick, (TestingDialogListElement), (), (), (_clickButton))
};

} // namespace Vorsa
