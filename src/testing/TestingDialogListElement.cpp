#include "testing/TestingDialogListElement.h"

namespace Vorsa {

void TestingDialogListElement::Setup(const TestingDialogListElementData& data) {
    _data = data;
    _textAsset->SetText(data.Text);
    GetNode().SetName(data.Text);
}

void TestingDialogListElement::Run(TestingDialogListElementData::Action action) {
    if (action) action();
}

void TestingDialogListBtnCheck::Setup(const TestingDialogListElementData& data) {
    TestingDialogListElement::Setup(data);
    ReadState();
}

void TestingDialogListBtnCheck::OnCreated() {
    _checkButton->Clicked.Add(this, [this] {
        Run(_buttonState ? _data.AlternativeAction : _data.MainAction);
        ReadState();
    });
}

void TestingDialogListBtnCheck::ReadState() {
    if (_data.CheckDelegate) _buttonState = _data.CheckDelegate();
    _buttonImage->picture = _buttonState ? _resetSprite : _setSprite;
}

void TestingDialogListBtnAddRemove::OnCreated() {
    _addButton->Clicked.Add(this, [this] { Run(_data.MainAction); });
    _resetButton->Clicked.Add(this, [this] { Run(_data.AlternativeAction); });
}

void TestingDialogListBtnClick::OnCreated() {
    _clickButton->Clicked.Add(this, [this] { Run(_data.MainAction); });
}

} // namespace Vorsa
