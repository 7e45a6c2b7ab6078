#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class Image;

/// A part of a chest's row that shows whether the player has such a chest.
class IChestStateView {
public:
    virtual void SetActive(bool active) = 0;

protected:
    ~IChestStateView() = default;
};

/// Greys and fades its node's image while there is no chest.
class ChestStateImage : public Component, public IChestStateView {
public:
    void SetActive(bool active) override;
};

/// Hides its node while there is no chest.
class ChestStateObject : public Component, public IChestStateView {
public:
    void SetActive(bool active) override { GetNode().SetActive(active); }
};

/// A tab header whose two images each have a lit and an unlit picture.
class ChestsTabButton : public Component {
public:
    void SetState(bool active) const;

private:
    Ref<Image> _backImage;
    Picture _backInactive;
    Picture _backActive;
    Ref<Image> _frontImage;
    Picture _frontInactive;
    Picture _frontActive;
    BOOST_DESCRIBE_CLASS(ChestsTabButton, (Component), (), (),
                         (_backImage, _backInactive, _backActive, _frontImage, _frontInactive, _frontActive))
};

} // namespace Vorsa
