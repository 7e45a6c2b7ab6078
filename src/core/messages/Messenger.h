#pragma once

#include "core/messages/Bundle.h"
#include "core/messages/MessageKeys.h"
#include "engine/scene/Event.h"

#include <bit>

namespace Vorsa {

/// The broadcast bus between parts of the game that know nothing of each other.
///
/// A broadcast runs at once: first the key's plain listeners, then those that take the `Bundle`, each in the order they
/// were added. Adding or removing a listener does not change a list that is already being run, but no listener runs
/// after its owner has been destroyed. An exception ends the broadcast and reaches the sender.
class Messenger {
public:
    /// The listener is a method of the owner or any callable, with no parameter or a reference to the `Bundle`.
    template <class Owner, class Handler> static void AddListener(std::string_view key, Owner* owner, Handler handler) {
        Topic& topic = TopicOf(key);
        if constexpr (std::is_invocable_v<Handler> || std::is_invocable_v<Handler, Owner*>)
            topic.plain.Add(owner, std::move(handler));
        else
            topic.withBundle.Add(owner, std::move(handler));
    }

    /// Removes the latest subscription of that method, if there is one.
    template <class Method> static void RemoveListener(std::string_view key, const Object* owner, Method method) {
        RemoveMethod(key, *owner, std::bit_cast<Listener::Method>(method));
    }
    /// Removes all the owner's listeners from one key, or from every key.
    static void RemoveListener(std::string_view key, const Object* owner);
    static void RemoveListeners(const Object* owner);

    static void Broadcast(std::string_view key, Bundle& bundle);
    static void Broadcast(std::string_view key, Bundle&& bundle = {}) { Broadcast(key, bundle); }

private:
    /// An event whose removals spare a call that is under way.
    template <class... Args> struct Listeners : Event<Args...> {
        void Drop(const Object& owner, const Listener::Method* onlyLatestOf = nullptr);
    };
    struct Topic {
        Listeners<> plain;
        Listeners<Bundle&> withBundle;
    };
    struct Topics;

    static Topic& TopicOf(std::string_view key);
    static void RemoveMethod(std::string_view key, const Object& owner, const Listener::Method& method);
};

} // namespace Vorsa
