#pragma once

#include "engine/scene/Object.h"

#include <concepts>
#include <cstddef>

namespace Vorsa {

[[noreturn]] void ThrowEmptyRef();

/// A weak handle to an `Object`: it tests false once the object is destroyed, and using it then raises an error
/// instead of touching freed memory. T may be incomplete where the handle is only declared or passed on.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (object) _lifetime = object->GetLifetime();
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when empty or destroyed.
    T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
    explicit operator bool() const { return _lifetime.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_lifetime.IsAlive()) ThrowEmptyRef();
        return *_object;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

} // namespace Vorsa
