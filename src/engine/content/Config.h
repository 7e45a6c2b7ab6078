#pragma once

#include "engine/scene/Ref.h"

namespace Vorsa {

/// A field that names a configuration object: a described struct read once from a file of `Config/` and shared, for
/// the whole run, by all that name it. T may be incomplete where the field is declared. To load one from code, see
/// `LoadConfig` in Read.h.
template <class T> class Config {
public:
    Config() = default;
    /// The object must outlive the handle.
    Config(const T* object) : _object(object) {}

    const T* Get() const { return _object; }
    explicit operator bool() const { return _object != nullptr; }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!_object) ThrowEmptyRef();
        return *_object;
    }

private:
    const T* _object = nullptr;
};

} // namespace Vorsa
