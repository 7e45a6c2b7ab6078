/*
 * Gives the game its services through one live `Context`, which is kept in per-run state beside
 * four events. The first context to be created becomes the live one and builds the three services
 * that it owns; the other services are components that `ContextService` finds on its node. Pauses,
 * focus changes and clock steps arrive as component callbacks and go out as events.
 */
#include "core/Context.h"

#include "core/ContextService.h"
#include "core/adverts/AdsHelper.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "core/cloud/SavingHelper.h"
#include "core/data/DataHelper.h"
#include "core/scenes/DelayedCallback.h"
#include "core/scenes/SceneData.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneService.h"
#include "core/services/AnalyticsHelper.h"
#include "core/services/ServicesHelper.h"
#include "core/util/Now.h"
#include "engine/math/Saturate.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "story/highlights/TutorialHighlightableItemsHandler.h"
#include "story/tutorial/TutorialModule.h"
#include "ui/localization/LocaleHelper.h"

#include <stdexcept>

namespace Vorsa {

namespace {

/// A clock that goes back by less between two frames is taken for the machine's own correction of its time.
constexpr int64_t LargestClockStepBack = 2 * TicksPerSecond;

// The events are kept here and not in the context, so listeners can be added while no context is
// live; their accessors skip the check in `Instance`.
struct ContextState {
    Ref<Context> live;
    Event<bool> pause;
    Event<bool> focus;
    Event<int64_t> clockStep;
    Event<int64_t> clockSetBack;
};

} // namespace

Context::Context() = default;
Context::~Context() = default;

bool Context::Exists() { return static_cast<bool>(PerRun<ContextState>().live); }

Context& Context::Instance() {
    if (!Exists()) throw std::logic_error("A service is used before the context has been switched on");
    return *PerRun<ContextState>().live;
}

// The `Vorsa::` is needed in these accessors: inside `Context` the bare name means the static
// function and not the class.
AdsHelper& Context::AdsHelper() { return ContextService<Vorsa::AdsHelper>(); }
AnalyticsHelper& Context::AnalyticsHelper() { return ContextService<Vorsa::AnalyticsHelper>(); }
AudioMixerController& Context::AudioMixerController() { return ContextService<Vorsa::AudioMixerController>(); }
DataHelper& Context::DataHelper() { return ContextService<Vorsa::DataHelper>(); }
DelayedCallback& Context::DelayedCallback() { return ContextService<Vorsa::DelayedCallback>(); }
LocaleHelper& Context::LocaleHelper() { return ContextService<Vorsa::LocaleHelper>(); }
MusicPlayer& Context::MusicPlayer() { return ContextService<Vorsa::MusicPlayer>(); }
SavingHelper& Context::SavingHelper() { return ContextService<Vorsa::SavingHelper>(); }
SceneData& Context::SceneData() { return ContextService<Vorsa::SceneData>(); }
ServicesHelper& Context::ServicesHelper() { return ContextService<Vorsa::ServicesHelper>(); }
SoundPlayer& Context::SoundPlayer() { return ContextService<Vorsa::SoundPlayer>(); }
TutorialModule& Context::TutorialModule() { return ContextService<Vorsa::TutorialModule>(); }
// This and the next two are no components but members of the context, filled in `OnCreated`.
TutorialHighlightableItemsHandler& Context::TutorialHighlightableItemsHandler() {
    return *Instance()._highlightableItems;
}
SceneLoader& Context::SceneLoader() { return *Instance()._sceneLoader; }
SceneService& Context::SceneService() { return *Instance()._sceneService; }

Event<bool>& Context::ApplicationPause() { return PerRun<ContextState>().pause; }
Event<bool>& Context::ApplicationFocus() { return PerRun<ContextState>().focus; }
Event<int64_t>& Context::ClockStep() { return PerRun<ContextState>().clockStep; }
Event<int64_t>& Context::ClockSetBack() { return PerRun<ContextState>().clockSetBack; }

void Context::OnCreated() {
    // Asked before `live` is written, or the first context would find itself and be taken for a
    // second one.
    _redundant = Exists();
    if (_redundant) {
        GetNode().SetActive(false);
        GetNode().Destroy();
        return;
    }

    // Set before the services are built, so their constructors can already reach the context, but
    // not an owned service that is made after them.
    PerRun<ContextState>().live = this;
    _sceneService = std::make_unique<Vorsa::SceneService>();
    _sceneLoader = std::make_unique<Vorsa::SceneLoader>();
    // The handler is given the loader by reference, so the loader is made first. Members are
    // destroyed in reverse order, so the handler also goes first.
    _highlightableItems = std::make_unique<Vorsa::TutorialHighlightableItemsHandler>(*_sceneLoader);
    PerRun<Scenes>().ActiveChanged.Add(this, Tweens::KillAll);
    GetNode().KeepAcrossScenes();
}

void Context::OnStart() {
    DataHelper().SetString(ActualVersionKey, AppVersion);
    TutorialModule().Initialize();
}

void Context::OnPause(bool paused) {
    // Cleared on the pause and on the return alike, so time spent in the background is not
    // reported as a step.
    _lastFrameTime = 0;
    ApplicationPause()(paused);
}

void Context::OnFrame() {
    const int64_t now = UtcNow();
    // Saturation keeps a huge clock jump at the limit of the type instead of overflowing.
    const int64_t step = _lastFrameTime == 0 ? 0 : SaturatingSubtract(now, _lastFrameTime);
    _lastFrameTime = now;
    ClockStep()(step);
    // If the clock falls from 100 s to 97 s, the step is -3 s and listeners get 3 s in ticks. A
    // fall of exactly 2 s raises only `ClockStep`.
    if (step < -LargestClockStepBack) ClockSetBack()(SaturatingSubtract(int64_t{0}, step));
}

void Context::OnFocus(bool focused) { ApplicationFocus()(focused); }

} // namespace Vorsa
