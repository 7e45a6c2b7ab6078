#pragma once

#include "core/Context.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "economy/wallet/PlayerState.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Find.h"
#include "story/comics/ComicsController.h"
#include "story/pointers/TutorialArrow.h"
#include "story/pointers/TutorialUiPointer.h"
#include "story/pointers/TutorialViewUI.h"
#include "story/tutorial/TutorialModule.h"
#include "ui/dialogs/Dialog.h"

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

namespace Vorsa {

inline TUTOR_NAME_ID CurrentStep() { return Context::TutorialModule().Controller().CurrentTutor()->rawID; }

inline ComicsType StripOnScreen() {
    const auto* strip = Find<ComicsController>();
    return strip ? strip->Type() : ComicsType::NONE;
}

/// A player who knows nothing of the game: he reads what is put before him and touches only where something points.
class Pupil {
public:
    explicit Pupil(Driver& game) : _game(game) {}

    void FinishStrip() {
        _game.Wait(0.1);
        if (_game.CanTap("Skip")) _game.Tap("Skip");
        _game.Wait(0.1);
        _game.Tap("Continue");
        _game.Wait(0.1);
    }

    /// Does the one thing that the screen asks for, if any, and lets a moment pass.
    void Act() {
        if (StripOnScreen() != ComicsType::NONE)
            FinishStrip();
        else if (Acknowledge() || FollowPointer())
            _idleActs = 0;
        else if (++_idleActs > 2)
            LookAround();
        _game.Wait(0.7);
    }

private:
    bool Acknowledge() {
        for (const char* button : {"Collect", "dialog_chest_opened/Take", "Stand/Card/Action"})
            if (_game.CanTap(button)) {
                _game.Tap(button);
                return true;
            }
        return false;
    }

    bool FollowPointer() {
        for (const char* tip : {"Tip", "Hand/Up", "Hand/Down"})
            for (const Sight::Thing& thing : Sight::Matching(tip))
                if (const auto point = TargetOf(*thing.node)) {
                    _game.Tap(*point);
                    return true;
                }
        for (const char* hand : {"SwipeHand", "Swiper"})
            if (_game.Sees(hand) && _game.CanTap("BuyBoard/Track/Handle")) {
                _game.Drag("BuyBoard/Track/Handle", {-130 * PerRun<Screen>().PixelsPerUnit(), 0}, 0.3);
                return true;
            }
        return false;
    }

    /// With nothing to follow he closes what is open, or scrolls down to where the next floor will be.
    void LookAround() {
        if (_game.CanTap("Frame/Close"))
            _game.Tap("Frame/Close");
        else if (Context::TutorialModule().IsComplete())
            _game.Drag("20 800", {0, -120}, 0.5);
    }

    /// The place just beyond a pointer's tip, if what lies there can be pressed and belongs to the pointer's window.
    static std::optional<std::string> TargetOf(const Node& tip) {
        const Node* root = tip.Parent();
        if (const auto* arrow = tip.GetInParents<TutorialUiPointer>()) root = &arrow->GetNode();
        const bool isHand = tip.GetInParents<TutorialArrow>() || tip.GetInParents<TutorialViewUI>();
        const float angle = glm::radians(root->WorldRotation());
        const glm::vec2 ahead = isHand ? glm::vec2(0) : 24.0f * glm::vec2(std::sin(angle), -std::cos(angle));
        const glm::vec2 point = root->ScreenPosition() + ahead;

        const Node* pressed = Input::PressReceiver(Input::HitTest(point));
        if (!pressed || pressed->Tag() == "LocationButton" ||
            pressed->GetInParents<Dialog>() != tip.GetInParents<Dialog>() ||
            (pressed->GetSpace() == Space::Screen) != (tip.GetSpace() == Space::Screen))
            return std::nullopt;
        const glm::vec2 pixels = PerRun<Screen>().ToPixels(point);
        return fmt::format("{:.0f} {:.0f}", pixels.x, pixels.y);
    }

    Driver& _game;
    int _idleActs = 0;
};

} // namespace Vorsa
