#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class Image;

/// Shows the sealed floors below the Bank's last one. Their pattern shifts with every purchase, so that each picture
/// seems to stay where it was. It must start after the location controller.
class BankBlockedFloorsController : public Component {
    void OnLoaded() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

    void UpdateFloors();

    std::vector<Ref<Image>> _transforms;
    std::vector<Picture> _sprites;
    Ref<Node> _barrier;

    BOOST_DESCRIBE_CLASS(BankBlockedFloorsController, (Component), (), (), (_transforms, _sprites, _barrier))
};

} // namespace Vorsa
