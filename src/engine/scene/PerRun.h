#pragma once

namespace Vorsa {

/// Owns every `PerRun` object made while it lives, and destroys them, newest first, when it ends. The engine holds
/// one; a test of plain rules can hold its own.
class RunScope {
public:
    RunScope() = default;
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    ~RunScope();

    static void AtEnd(void (*release)());
};

/// The one T of the running game, made on first use. It stands in for a mutable static, which would leak from one
/// launch into the next. Main thread only.
template <class T> T& PerRun() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        RunScope::AtEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace Vorsa
