#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Vorsa {

class Button;

/// Items that hide behind a button and slide out, to the places their content gives them, when it is clicked.
class ItemsSlider : public Component {
public:
    bool Expanded() const { return _expanded; }
    /// Does nothing when it is already so.
    void SetExpanded(bool expanded, bool animated);

    Event<bool> OnExpandChanged;

private:
    void OnStart() override;
    void OnFrame() override;
    void PlaceItems(float progress);

    float _animDuration = 0.2f;
    Ref<Button> _button;
    std::vector<Ref<Node>> _items;

    glm::vec2 _initPosition{0};
    std::vector<glm::vec2> _visiblePositions;
    float _progress = 0;
    bool _expanded = false;
    BOOST_DESCRIBE_CLASS(ItemsSlider, (Component), (), (), (_animDuration, _button, _items))
};

} // namespace Vorsa
