#pragma once

namespace Vorsa {

/// A part of a comic strip that takes time to appear: a panel, a bubble, a bubble's text.
class IComicsView {
public:
    /// Jumps to the finished state.
    virtual void ShowNow() = 0;
    virtual bool Shown() const = 0;

protected:
    ~IComicsView() = default;
};

} // namespace Vorsa
