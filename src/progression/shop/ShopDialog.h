#pragma once

#include "ui/dialogs/Dialog.h"

namespace Vorsa {

/// The bonus shop. The `SpawnerBonuses` in its layout fills it and sells.
class ShopDialog : public Dialog {
    BOOST_DESCRIBE_CLASS(ShopDialog, (Dialog), (), (), ())
};

} // namespace Vorsa
