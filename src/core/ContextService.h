#pragma once

#include "core/Context.h"
#include "engine/scene/PerRun.h"

namespace Vorsa {

/// The T on the live context's node, looked up once a run. For the accessors of `Context` and its derived class.
template <class T> T& ContextService() {
    struct Remembered {
        Ref<T> service;
    };
    Ref<T>& service = PerRun<Remembered>().service;
    if (!service) service = &Context::Instance().GetNode().Require<T>();
    return *service;
}

} // namespace Vorsa
