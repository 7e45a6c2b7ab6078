/*
 * Passes taps on a row's buttons to the functions the dialog last put in that row; an empty
 * function is skipped.
 */
#include "testing/TestingDialogListElement.h"

namespace Vorsa {

void TestingDialogListElement::SetText(const std::string& text) {
    _textAsset->SetText(text);
    GetNode().SetName(text);
}

void TestingDialogListElement::Run(TestingDialogListElementData::Action action) {
    if (action) action();
}

void TestingDialogListBtnCheck::ButtonState(bool state) {
    _buttonState = state;
    _buttonImage->picture = state ? _resetSprite : _setSprite;
}

// Without a delegate the state and the picture stay as they are.
void TestingDialogListBtnCheck::ReadState() {
    if (checkStateDelegate) ButtonState(checkStateDelegate());
}

void TestingDialogListBtnCheck::OnCreated() {
    _checkButton->Clicked.Add(this, [this] {
        Run(ButtonState() ? resetAction : setAction);
        // The state is asked for again rather than flipped, so an action that changed nothing
        // leaves the picture as it was.
        ReadState();
    });
}

void TestingDialogListBtnAddRemove::OnCreated() {
    _addButton->Clicked.Add(this, [this] { Run(addAction); });
    _resetButton->Clicked.Add(this, [this] { Run(clearButton); });
}

void TestingDialogListBtnClick::OnCreated() {
    _clickButton->Clicked.Add(this, [this] { Run(clickAction); });
}

} // namespace Vorsa
