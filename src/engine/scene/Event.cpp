/*
 * Manages an event's subscriptions by replacing the shared list on each change, so a call under
 * way keeps walking the list it started with. Removal therefore takes two steps: the flag on the
 * listener stops running calls, and the new list serves later ones.
 */
#include "engine/scene/Event.h"

#include <algorithm>

namespace Vorsa {
namespace {

int listenerCount = 0;

} // namespace

Listener::Listener(const Object& owner, const Method& method) : owner(owner.GetLifetime()), method(method) {
    ++listenerCount;
}

Listener::~Listener() { --listenerCount; }

int Listener::Count() { return listenerCount; }

void ListenerList::Remove(const Id& id) {
    if (const auto listener = id.lock()) listener->removed = true;
    Rebuild();
}

void ListenerList::Remove(const Object* owner) {
    if (!_listeners) return;
    for (const auto& listener : *_listeners)
        if (listener->owner == owner->GetLifetime()) listener->removed = true;
    Rebuild();
}

// Searches from the back, so when a method was added twice, the later subscription goes and the
// earlier one stays.
void ListenerList::RemoveLast(const Object& owner, const Listener::Method& method) {
    if (!_listeners) return;
    const auto found = std::find_if(_listeners->rbegin(), _listeners->rend(), [&](const auto& listener) {
        return listener->owner == owner.GetLifetime() && listener->method == method;
    });
    if (found != _listeners->rend()) Remove(Id(*found));
}

void ListenerList::Clear() {
    if (!_listeners) return;
    // Dropping the list alone would not stop a call that holds its own pointer to it.
    for (const auto& listener : *_listeners) listener->removed = true;
    _listeners.reset();
}

bool ListenerList::IsEmpty() const { return !_listeners || std::ranges::none_of(*_listeners, &Listener::IsAlive); }

ListenerList::Id ListenerList::Append(std::shared_ptr<Listener> listener) {
    Id id = listener;
    Rebuild(std::move(listener));
    return id;
}

// Also sweeps out listeners whose owner has ended; until the next change they stay listed but are
// skipped.
void ListenerList::Rebuild(std::shared_ptr<Listener> added) {
    auto list = std::make_shared<List>();
    if (_listeners) {
        list->reserve(_listeners->size() + 1);
        std::ranges::copy_if(*_listeners, std::back_inserter(*list), &Listener::IsAlive);
    }
    if (added) list->push_back(std::move(added));
    _listeners = std::move(list);
}

} // namespace Vorsa
