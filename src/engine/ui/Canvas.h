#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Starts a tree that is measured in pixels. On the screen it covers the screen, showing at least the reference size;
/// `inWorld` it is a sign that keeps the place and size it was given.
class Canvas : public Component {
public:
    bool IsOnScreen() const { return !inWorld; }
    void SetReference(glm::vec2 size);

private:
    void OnLoaded() override;
    void OnCreated() override { OnLoaded(); }

    bool inWorld = false;
    glm::vec2 reference{720, 1280};

    BOOST_DESCRIBE_CLASS(Canvas, (Component), (), (), (inWorld, reference))
};

} // namespace Vorsa
