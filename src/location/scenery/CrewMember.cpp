#include "location/scenery/CrewMember.h"

#include "engine/figure/Figure.h"

namespace Vorsa {

void CrewMember::OnCreated() {
    const Node* crew = GetNode().Parent();
    const size_t rank = crew ? crew->GetAllInChildren<CrewMember>(Inactive::Include).size() - 1 : 0;
    auto& figure = GetNode().Require<Figure>();
    figure.offset = _step * static_cast<float>(rank);
    if (rank > 0 && !_skins.empty()) figure.SetSkin(_skins[(rank - 1) % _skins.size()]);
}

} // namespace Vorsa
