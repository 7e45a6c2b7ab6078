/*
 * Advances a progress from 0 to 1 over _duration seconds and reports it to OnProgressChange.
 */
#include "ui/motion/ProgressSceneObject.h"

#include "engine/scene/Time.h"

#include <algorithm>

namespace Vorsa {

void ProgressSceneObject::Run(CompleteHandler completeHandler) {
    Reset();
    _onComplete = std::move(completeHandler);
    _active = _duration > 0;
    SetProgress(_active ? 0 : 1);
}

void ProgressSceneObject::SetProgress(float progress) {
    _progress = std::clamp(progress, 0.0f, 1.0f);
    // Only the reported value is eased. _progress itself stays linear in time, so OnFrame can tell
    // the end by it: with a duration of 2, a frame of 0.5 seconds adds 0.25.
    OnProgressChange(Interpolator ? Interpolator->Apply(_progress) : _progress);
}

void ProgressSceneObject::OnFrame() {
    if (!_active) return;
    SetProgress(_duration > 0 ? _progress + Time::Delta() / _duration : 1);
    if (_progress < 1) return;
    Stop();
    // Taken out first, because the handler may start the next run.
    if (const CompleteHandler handler = std::exchange(_onComplete, nullptr)) handler(GetNode());
}

} // namespace Vorsa
