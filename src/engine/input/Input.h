#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

#include <deque>

namespace Vorsa {

/// The one finger and the back key. The window or the driver queues what happens; the engine delivers it at the start
/// of a frame, never more than one press or release in a frame. Reached as `PerRun<Input>()`.
class Input {
public:
    /// On the screen.
    glm::vec2 Position() const { return _pointer.position; }
    bool IsHeld() const { return _held; }
    /// These four tell of the current frame.
    bool WasPressed() const { return _pressed; }
    bool WasReleased() const { return _released; }
    bool WasBackPressed() const { return _back; }
    /// Notches of the wheel that no drag listener took.
    float Wheel() const { return _wheel; }

    /// For something that covers the whole game: while this has listeners, the back key is theirs alone.
    Event<> BackCaught;

    /// The topmost node that catches the pointer at a point of the screen, or null.
    static Node* HitTest(glm::vec2 position);
    /// The nodes that would hear of a press or a drag which hits the given node; null when none listens.
    static Node* PressReceiver(Node* hit);
    static Node* DragReceiver(Node* hit);
    /// Whether a release at a point still lands on what was pressed: in the world, through whatever moved in front of
    /// it since.
    static bool StillUnder(const Node& pressed, glm::vec2 position);

    enum class Action { Move, Press, Release, Cancel, Wheel, Back };
    void Queue(Action action, glm::vec2 position = {0, 0}, float notches = 0);
    void Deliver();

private:
    struct Queued {
        Action action;
        glm::vec2 position;
        float notches;
    };

    void MoveTo(glm::vec2 position);
    void PressBack();
    void Press();
    void Release(bool mayClick);
    void Turn(float notches);

    std::deque<Queued> _queue;
    Pointer _pointer;
    Ref<Node> _pressTarget;
    Ref<Node> _dragTarget;
    bool _held = false;
    bool _dragging = false;
    bool _pressed = false;
    bool _released = false;
    bool _back = false;
    float _wheel = 0;
};

} // namespace Vorsa
