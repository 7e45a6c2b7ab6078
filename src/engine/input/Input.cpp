#include "engine/input/Input.h"

#include "engine/input/HitMask.h"
#include "engine/render/Camera.h"
#include "engine/render/VisualList.h"
#include "engine/scene/Errors.h"

#include <ranges>

namespace Vorsa {
namespace {

/// How far the finger moves, on the screen, before a press becomes a drag.
constexpr float DragDistance = 12;
/// A finger that scrolls the world stays on what it pressed, so there only the distance tells a tap from a scroll.
constexpr float WorldTapDistance = 36;

template <class Listener> Listener* LiveListener(Component& component) {
    return component.IsLive() ? dynamic_cast<Listener*>(&component) : nullptr;
}

template <class Listener> Node* Receiver(Node* node) {
    for (; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (LiveListener<Listener>(*component)) return node;
    return nullptr;
}

template <class Listener, class Parameter, class Argument>
void Send(Node* node, void (Listener::*method)(Parameter), const Argument& argument) {
    // By index, since a listener may add components.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        if (Listener* listener = LiveListener<Listener>(component))
            Guard(&component, [&] { (listener->*method)(argument); });
    }
}

/// Calls `each` with the nodes that catch the pointer at a point of the screen, from the front, until it returns
/// true; gives that node, or null.
template <class Each> Node* FirstHit(glm::vec2 position, Each each) {
    VisualList visuals;
    for (const VisualList::Item* item : visuals.Collect(VisualList::Wanted::HitAreas) | std::views::reverse) {
        Node& node = item->visual->GetNode();
        // A pressed button is drawn smaller but must not slip from under the finger, so the plain view is used.
        const Affine toScreen = Camera::ViewOf(node.GetSpace()) * node.Transform();
        if (toScreen.Determinant() == 0 || !item->state.clip.Contains(position)) continue;
        const glm::vec2 point = toScreen.Inverse() * position;
        if (!item->visual->HitArea().value_or(Rect()).Contains(point)) continue;
        if (const auto* mask = node.Get<HitMask>(); (!mask || mask->Catches(point)) && each(node)) return &node;
    }
    return nullptr;
}

} // namespace

Node* Input::HitTest(glm::vec2 position) {
    return FirstHit(position, [](Node&) { return true; });
}

bool Input::StillUnder(const Node& pressed, glm::vec2 position) {
    bool under = false;
    FirstHit(position, [&](Node& node) {
        under = PressReceiver(&node) == &pressed;
        // Figures walk about the world, and one that steps in front during a tap does not take it; the interface
        // stays where it is, and what opened over the world between press and release does.
        return under || node.GetSpace() == Space::Screen || pressed.GetSpace() == Space::Screen;
    });
    return under;
}

Node* Input::PressReceiver(Node* hit) { return Receiver<PointerListener>(hit); }

Node* Input::DragReceiver(Node* hit) { return Receiver<DragListener>(hit); }

void Input::Queue(Action action, glm::vec2 position, float notches) { _queue.push_back({action, position, notches}); }

void Input::Deliver() {
    _pressed = _released = _back = false;
    _wheel = 0;
    while (!_queue.empty() && !_pressed && !_released) {
        const auto [action, position, notches] = _queue.front();
        _queue.pop_front();
        if (action <= Action::Release) MoveTo(position);
        if (action == Action::Press && !_held) Press();
        if ((action == Action::Release || action == Action::Cancel) && _held) Release(action == Action::Release);
        if (action == Action::Wheel) Turn(notches);
        if (action == Action::Back) PressBack();
    }
}

void Input::PressBack() {
    _back |= BackCaught.IsEmpty();
    Guard(nullptr, BackCaught);
}

void Input::MoveTo(glm::vec2 position) {
    _pointer.delta = position - std::exchange(_pointer.position, position);
    if (!_held || !_dragTarget || _pointer.delta == glm::vec2(0)) return;
    if (!_dragging) {
        if (glm::distance(position, _pointer.pressPosition) < DragDistance) return;
        _dragging = true;
        if (_pressTarget != _dragTarget)
            Send(std::exchange(_pressTarget, nullptr).Get(), &PointerListener::OnPointerUp, _pointer);
        Send(_dragTarget.Get(), &DragListener::OnDragBegin, _pointer);
    }
    Send(_dragTarget.Get(), &DragListener::OnDrag, _pointer);
}

void Input::Press() {
    _held = _pressed = true;
    _pointer.pressPosition = _pointer.position;
    Node* hit = HitTest(_pointer.position);
    _pressTarget = PressReceiver(hit);
    _dragTarget = DragReceiver(hit);
    Send(_pressTarget.Get(), &PointerListener::OnPointerDown, _pointer);
}

void Input::Release(bool mayClick) {
    _held = false;
    _released = true;
    Node* pressed = std::exchange(_pressTarget, nullptr).Get();
    const bool scrolled = pressed && pressed->GetSpace() != Space::Screen &&
                          glm::distance(_pointer.position, _pointer.pressPosition) > WorldTapDistance;
    const bool clicked = mayClick && !scrolled && pressed && StillUnder(*pressed, _pointer.position);
    Send(pressed, &PointerListener::OnPointerUp, _pointer);
    if (clicked) Send(pressed, &PointerListener::OnPointerClick, _pointer);
    if (std::exchange(_dragging, false)) Send(_dragTarget.Get(), &DragListener::OnDragEnd, _pointer);
    _dragTarget = nullptr;
}

void Input::Turn(float notches) {
    Node* receiver = DragReceiver(HitTest(_pointer.position));
    if (receiver)
        Send(receiver, &DragListener::OnWheel, notches);
    else
        _wheel += notches;
}

} // namespace Vorsa
