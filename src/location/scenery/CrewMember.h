#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Where one worker of a crew stands, seen from the path that they all walk.
struct CrewPlace {
    /// From the path to his feet, in the floor's units.
    glm::vec2 at{0};
    float scale = 1;
    /// A row deeper in the room, drawn behind everyone of the front row.
    bool behind = false;
};
BOOST_DESCRIBE_STRUCT(CrewPlace, (), (at, scale, behind))

/// Tells apart the workers who share a path: each who joins wears the next skin and takes the next place, so that a
/// full crew stands side by side and in two rows rather than in one another.
class CrewMember : public Component {
    void OnCreated() override;
    void OnStart() override;

    /// For the second worker and those after him.
    std::vector<std::string> _skins;
    /// For every worker, the first too; the list starts again past its end.
    std::vector<CrewPlace> _places;
    const CrewPlace* _place = nullptr;

    BOOST_DESCRIBE_CLASS(CrewMember, (Component), (), (), (_skins, _places))
};

} // namespace Vorsa
