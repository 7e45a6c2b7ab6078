#pragma once

#include <functional>
#include <string_view>

namespace Vorsa {

class Node;

/// The tags of the interface's nodes that rewards fly to.
namespace RewardTarget {

inline constexpr std::string_view Money = "MoneyTarget";
inline constexpr std::string_view Diamonds = "diamondTarget";
inline constexpr std::string_view Bonuses = "bonusTarget";
inline constexpr std::string_view Chests = "chestTarget";

} // namespace RewardTarget

/// How rewards look and sound on their way to the player. None of it grants anything.
namespace RewardEffects {

struct Flight {
    std::string_view target;
    /// How far the icon may jump aside before it sets off, in pixels; 0 sends it straight.
    float scatter = 0;
    /// Shares of the icon's present scale; in between it swells to 1.2.
    float startScale = 0;
    float endScale = 0.5f;
};

/// Flies an icon of the interface to its target, or to the middle of the screen without one, and destroys it there.
void Fly(Node& icon, const Flight& flight, std::function<void()> onArrival = {});

/// Where icons are put that must be drawn over the dialog around `view`, and outlive it.
Node* FlightLayer(const Node& view);

/// An interface sound at the volume that all rewards share.
void PlaySound(std::string_view name);
void PlayTakeSound();

} // namespace RewardEffects

} // namespace Vorsa
