#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Figure;

/// A bystander or a prop that plays along with a partner. Each event of the lead that names one of its figure's clips
/// is a cue: it plays that clip through, over whatever the figure is doing.
class ExtraView : public Component {
    void OnCreated() override;
    void OnCue(std::string_view cue) const;

    Ref<Figure> _lead;

    BOOST_DESCRIBE_CLASS(ExtraView, (Component), (), (), (_lead))
};

} // namespace Vorsa
