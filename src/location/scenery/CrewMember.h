#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Tells apart the workers who share a path: each who joins wears the next skin and is drawn a step from the last.
class CrewMember : public Component {
    void OnCreated() override;

    /// For the second worker and those after him.
    std::vector<std::string> _skins;
    glm::vec2 _step{0};

    BOOST_DESCRIBE_CLASS(CrewMember, (Component), (), (), (_skins, _step))
};

} // namespace Vorsa
