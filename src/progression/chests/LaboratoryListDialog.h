#pragma once

#include "ui/dialogs/Dialog.h"

namespace Vorsa {

/// Holds all the offers of the laboratory. The camera cannot be dragged while it is up.
class LaboratoryListDialog : public Dialog {
    void OnEnabled() override;
    void OnDisabled() override;

    BOOST_DESCRIBE_CLASS(LaboratoryListDialog, (Dialog), (), (), ())
};

} // namespace Vorsa
