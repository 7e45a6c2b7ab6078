#pragma once

#include <algorithm>
#include <deque>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace Vorsa {

/// A pooled object that wants to know when it is put back.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Reset() = 0;
};

/// Keeps objects for reuse, first in, first out. `Handle` is a pointer of some kind, such as a `Ref`.
template <class Handle> class Pool {
public:
    explicit Pool(int max = std::numeric_limits<int>::max()) : _max(max) {}
    virtual ~Pool() = default;

    /// The most free objects that are kept, and the most there have been.
    int Max() const { return _max; }
    int Peak() const { return _peak; }

    /// A free object that still exists, or else a new one.
    Handle Obtain() {
        while (!_free.empty()) {
            Handle object = std::move(_free.front());
            _free.pop_front();
            if (object) return object;
        }
        return NewObject();
    }

    /// Keeps the object if there is room, and resets it either way.
    void Free(Handle object) {
        if (!object) throw std::invalid_argument("object cannot be null.");
        if (std::ssize(_free) < _max) {
            _free.push_back(object);
            _peak = std::max(_peak, static_cast<int>(_free.size()));
        }
        Reset(object);
    }

protected:
    virtual Handle NewObject() = 0;

private:
    static void Reset(const Handle& object) {
        using Pooled = std::remove_reference_t<decltype(*object)>;
        if constexpr (std::is_base_of_v<IPoolable, Pooled>) {
            static_cast<IPoolable&>(*object).Reset();
        } else if constexpr (std::is_polymorphic_v<Pooled> && !std::is_final_v<Pooled>) {
            if (auto* poolable = dynamic_cast<IPoolable*>(&*object)) poolable->Reset();
        }
    }

    std::deque<Handle> _free;
    int _max;
    int _peak = 0;
};

} // namespace Vorsa
