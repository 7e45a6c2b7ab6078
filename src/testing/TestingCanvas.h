/*
 * Opens the testing dialog on a tap: the handler is attached at creation, and each tap makes a new
 * dialog from the template under this node and shows it there.
 */
#pragma once

#include "engine/content/Template.h"
#include "engine/ui/Button.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

/// Carries the invisible button that opens the testing dialog.
class TestingCanvas : public Component {
public:
    void OpenTestingDialog() { _dialogTemplate.Instantiate<Dialog>(&GetNode()).Show(GetNode()); }

private:
    void OnCreated() override { _testingDialogOpenButton->Clicked.Add(this, &TestingCanvas::OpenTestingDialog); }

    Template _dialogTemplate;
    Ref<Button> _testingDialogOpenButton;

    BOOST_DESCRIBE_CLASS(TestingCanvas, (Component), (), (), (_dialogTemplate, _testingDialogOpenButton))
};

} // namespace Vorsa
