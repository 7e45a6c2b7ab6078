#pragma once

#include "engine/scene/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Vorsa {

/// One subscription to an `Event`.
struct Listener {
    /// The bytes of a member function pointer, by which a subscription is found again; zeros for other callables.
    using Method = std::array<char, 2 * sizeof(void*)>;

    Listener(const Object& owner, const Method& method);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    virtual ~Listener();

    bool IsAlive() const { return !removed && owner.IsAlive(); }
    /// How many subscriptions exist, for leak checks.
    static int Count();

    Lifetime owner;
    Method method;
    bool removed = false;
};

/// The part of `Event` that does not depend on its arguments.
class ListenerList {
public:
    /// Names one subscription, for `Remove`.
    using Id = std::weak_ptr<Listener>;

    void Remove(const Id& id);
    /// Removes every listener of that owner.
    void Remove(const Object* owner);
    void Clear();
    bool IsEmpty() const;

protected:
    using List = std::vector<std::shared_ptr<Listener>>;

    Id Append(std::shared_ptr<Listener> listener);
    void RemoveLast(const Object& owner, const Listener::Method& method);

    /// Replaced, never changed in place while it is walked, so that raising needs no copy.
    std::shared_ptr<const List> _listeners;

private:
    void Rebuild(std::shared_ptr<Listener> added = nullptr);
};

/// A list of listeners that run in the order they were added. Each has an owner and never runs after the owner's end
/// or its own removal, even in a call already under way; one added during a call first runs in the next. An exception
/// stops the call and reaches whoever raised the event.
template <class... Args> class Event : public ListenerList {
public:
    using Handler = std::function<void(Args...)>;

    /// An empty handler is ignored.
    Id Add(const Object* owner, Handler handler) { return Subscribe(*owner, std::move(handler), {}); }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Id Add(Owner* owner, Method method) {
        return Subscribe(
            *owner, [owner, method](Args... args) { (owner->*method)(args...); }, BytesOf(method));
    }

    using ListenerList::Remove;
    /// Removes the latest subscription of that method.
    template <class Method> void Remove(const Object* owner, Method method) { RemoveLast(*owner, BytesOf(method)); }

    void operator()(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners) return;
        for (const auto& listener : *listeners)
            if (listener->IsAlive()) static_cast<const Typed&>(*listener).handler(args...);
    }

private:
    struct Typed : Listener {
        using Listener::Listener;
        Handler handler;
    };

    template <class Method> static Listener::Method BytesOf(Method method) {
        static_assert(sizeof method == sizeof(Listener::Method));
        Listener::Method bytes;
        std::memcpy(bytes.data(), &method, sizeof method);
        return bytes;
    }

    Id Subscribe(const Object& owner, Handler handler, const Listener::Method& method) {
        if (!handler) return {};
        auto listener = std::make_shared<Typed>(owner, method);
        listener->handler = std::move(handler);
        return Append(std::move(listener));
    }
};

} // namespace Vorsa
