#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Brings a damaged or hand-edited game within what the rules can work with, when the store has loaded and after a
/// cloud copy has replaced it. Each change is logged; records are changed in memory, and only unknown tasks are
/// deleted. It comes after the store and the `SettingsHolder` on the context node.
class SaveRepair : public Component {
    void OnCreated() override;
};

} // namespace Vorsa
