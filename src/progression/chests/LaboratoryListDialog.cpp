/*
 * Turns camera dragging off when the dialog is enabled and on when it is disabled; without a
 * camera controller, neither does anything.
 */
#include "progression/chests/LaboratoryListDialog.h"

#include "location/scenery/CameraController.h"

namespace Vorsa {
namespace {

void SetCameraDrag(bool on) {
    if (auto* camera = CameraController::Instance()) camera->SetDragEnabled(on);
}

} // namespace

void LaboratoryListDialog::OnEnabled() { SetCameraDrag(false); }

void LaboratoryListDialog::OnDisabled() { SetCameraDrag(true); }

} // namespace Vorsa
