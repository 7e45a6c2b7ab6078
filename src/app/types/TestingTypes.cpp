/*
 * Hands the testing types to the caller's type registry, with no condition on the testing mode in
 * this function.
 */
#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "progression/tasks/TasksListHeaderButton.h"
#include "testing/DebugComponents.h"
#include "testing/TestingCanvas.h"
#include "testing/TestingController.h"
#include "testing/TestingDialog.h"
#include "testing/TestingDialogListElement.h"

namespace Vorsa {

void AddTestingTypes(TypeRegistry& types) {
    types.Add<TestingController, TestingCanvas, TestingDialog>();
    // None of these three list buttons, nor the four types below, has its own header.
    types.Add<TestingDialogListBtnCheck, TestingDialogListBtnAddRemove, TestingDialogListBtnClick>();
    types.Add<PersistAcrossScenes, Finder, TestNumbers, TimeHackChecker>();
}

} // namespace Vorsa
