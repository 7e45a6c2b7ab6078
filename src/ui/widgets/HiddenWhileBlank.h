#pragma once

#include "engine/render/Label.h"

namespace Vorsa {

/// Leaves its node out of the picture while a label has no text: a dialog without a title has no ribbon.
class HiddenWhileBlank : public Visual {
public:
    bool Modify(DrawState& /*state*/) const override { return !_label || !_label->Text().empty(); }

private:
    Ref<Label> _label;
    BOOST_DESCRIBE_CLASS(HiddenWhileBlank, (Visual), (), (), (_label))
};

} // namespace Vorsa
