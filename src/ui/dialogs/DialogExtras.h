#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Dialog;

/// Gives the dialog on its node the sounds of a window. It listens from its start on, so it misses a showing in the
/// call that made the dialog.
class DialogSound : public Component {
    void OnStart() override;
};

/// Lets an interstitial advert follow the closing of a dialog, by default the one on its node.
class InterstitialDialog : public Component {
    void OnStart() override;

    Ref<Dialog> _dialog;
    BOOST_DESCRIBE_CLASS(InterstitialDialog, (Component), (), (), (_dialog))
};

} // namespace Vorsa
