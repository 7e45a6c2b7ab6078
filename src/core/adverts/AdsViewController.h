#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Shows its node's picture while a rewarded video is ready, and the loading effect, if it has one, while none is.
class AdsViewController : public Component {
    void OnEnabled() override;
    void OnDisabled() override { CancelInvokes(); }

    void Check();

    Ref<Node> _loadingEffect;

    BOOST_DESCRIBE_CLASS(AdsViewController, (Component), (), (), (_loadingEffect))
};

} // namespace Vorsa
