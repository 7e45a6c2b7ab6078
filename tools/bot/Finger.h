#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace Vorsa {

class Driver;
class Node;

/// Touches the screen at a person's pace. What is covered or out of sight is left alone, and the answer is false.
class Finger {
public:
    /// Between two different things, and between two taps on the same button.
    static constexpr double ReachSeconds = 0.6;
    static constexpr double RepeatSeconds = 0.2;

    explicit Finger(Driver& game) : _game(game) {}

    bool Tap(const std::string& target, double pauseSeconds = ReachSeconds);
    /// For a node whose path is not its own alone.
    bool Tap(const Node& node, double pauseSeconds = ReachSeconds);
    bool Swipe(const std::string& target, glm::vec2 distance);
    /// Drags the location until the node stands clear of the bars at the top and the bottom.
    void ScrollTo(const Node& node);

private:
    /// A drag upwards that rests before it lets go, so that nothing coasts on.
    void Pull(glm::vec2 from, float distance);

    Driver& _game;
};

} // namespace Vorsa
