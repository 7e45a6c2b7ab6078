#pragma once

#include "ui/dialogs/Dialog.h"

#include <functional>

namespace Vorsa {

class Animator;
class Button;
class PrizesView;
struct PrizeItem;

/// Presents one prize and closes itself when it has been collected. Leaving the game collects it too, so a prize on
/// screen is never lost.
class GetPrizeDialog : public Dialog {
public:
    /// The callback runs once, right after the grant.
    void Setup(const PrizeItem& prize, std::function<void()> onCollect);
    void CollectPrize();

private:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override { CollectPrize(); }

    Ref<Button> _collectButton;
    Ref<PrizesView> _prizesView;
    /// Its clip "leave" clears the stage for the flying icons.
    Ref<Animator> _stage;
    std::function<void()> _onCollect;

    BOOST_DESCRIBE_CLASS(GetPrizeDialog, (Dialog), (), (), (_collectButton, _prizesView, _stage))
};

} // namespace Vorsa
