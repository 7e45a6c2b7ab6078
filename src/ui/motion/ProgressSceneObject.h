#pragma once

#include "core/util/Pool.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace Vorsa {

/// Eases a progress from 0 to 1.
class IInterpolator {
public:
    virtual ~IInterpolator() = default;
    virtual float Apply(float a) const = 0;
};

class AccelerateInterpolator : public IInterpolator {
public:
    float Apply(float a) const override { return a * a; }
};

/// Runs a progress from 0 to 1, frame by frame; a derived class says what that changes.
class ProgressSceneObject : public Component, public IPoolable {
public:
    using CompleteHandler = std::function<void(Node& animated)>;

    /// Starts from 0. Without a duration the end is shown at once and the handler does not run.
    virtual void Run(CompleteHandler completeHandler);
    /// Stays where it is; the handler does not run.
    virtual void Stop() { _active = false; }
    void Reset() override { _progress = 0; }

    float Progress() const { return _progress; }
    void SetProgress(float progress);
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

    std::unique_ptr<IInterpolator> Interpolator;

protected:
    virtual void OnProgressChange(float progress) = 0;

private:
    void OnFrame() override;

    float _duration = 0.6f;
    float _progress = 0;
    bool _active = false;
    CompleteHandler _onComplete;
    BOOST_DESCRIBE_CLASS(ProgressSceneObject, (Component), (), (), (_duration))
};

} // namespace Vorsa
