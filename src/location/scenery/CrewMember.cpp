#include "location/scenery/CrewMember.h"

#include "engine/figure/Figure.h"
#include "engine/input/TapArea.h"

namespace Vorsa {

void CrewMember::OnCreated() {
    const Node* crew = GetNode().Parent();
    const size_t rank = crew ? crew->GetAllInChildren<CrewMember>(Inactive::Include).size() - 1 : 0;
    auto& figure = GetNode().Require<Figure>();
    if (rank > 0 && !_skins.empty()) figure.SetSkin(_skins[(rank - 1) % _skins.size()]);
    if (_places.empty()) return;

    _place = &_places[rank % _places.size()];
    // The offset is measured in the node's own units, which the scale shrinks.
    GetNode().SetScale(GetNode().Scale() * _place->scale);
    figure.offset = _place->at / _place->scale;
    if (auto* tapArea = GetNode().Get<TapArea>()) tapArea->center += figure.offset;
}

void CrewMember::OnStart() {
    // By now the worker has joined the others on their path, last among them.
    if (_place && _place->behind) GetNode().SetSiblingIndex(0);
}

} // namespace Vorsa
