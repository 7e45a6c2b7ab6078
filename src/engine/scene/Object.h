#pragma once

#include <string>
#include <utility>

namespace Vorsa {

/// Tells whether an object still exists, without keeping it alive. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _record(other._record) {
        if (_record) ++_record->holders;
    }
    Lifetime(Lifetime&& other) noexcept : _record(std::exchange(other._record, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_record, other._record);
        return *this;
    }
    ~Lifetime() {
        if (_record) Release();
    }

    bool IsAlive() const { return _record && _record->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    struct Record {
        int holders = 1;
        bool alive = true;
    };

    void Release();

    Record* _record = nullptr;
};

/// The base of whatever a `Ref` can point at and whatever can own listeners and tweens: nodes, components, services.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const Lifetime& GetLifetime() const { return _lifetime; }
    /// How the log names this object.
    virtual std::string DebugName() const;

protected:
    /// From here on handles test false and nothing that this object owns runs.
    void EndLifetime() { _lifetime._record->alive = false; }

private:
    Lifetime _lifetime;
};

} // namespace Vorsa
