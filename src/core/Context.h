#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class AdsHelper;
class AnalyticsHelper;
class AudioMixerController;
class DataHelper;
class DelayedCallback;
class LocaleHelper;
class MusicPlayer;
class SavingHelper;
class SceneData;
class SceneLoader;
class SceneService;
class ServicesHelper;
class SoundPlayer;
class TutorialHighlightableItemsHandler;
class TutorialModule;

/// The way to the game's services. It is the first component of the context node, which the first scene switches on
/// and which then outlives every scene; the services are that node's other components.
///
/// A second context switches its node off before any other component on it is created, and destroys it.
class Context : public Component {
public:
    static constexpr char AppVersion[] = "1.0.0";
    static constexpr char ActualVersionKey[] = "Context.ActualVersionKey";

    Context();
    ~Context() override;

    /// Whether the context node has been switched on. Before that, the accessors throw.
    static bool Exists();
    static Context& Instance();

    static Vorsa::AdsHelper& AdsHelper();
    static Vorsa::AnalyticsHelper& AnalyticsHelper();
    static Vorsa::AudioMixerController& AudioMixerController();
    static Vorsa::DataHelper& DataHelper();
    static Vorsa::DelayedCallback& DelayedCallback();
    static Vorsa::LocaleHelper& LocaleHelper();
    static Vorsa::MusicPlayer& MusicPlayer();
    static Vorsa::SavingHelper& SavingHelper();
    static Vorsa::SceneData& SceneData();
    static Vorsa::SceneLoader& SceneLoader();
    static Vorsa::SceneService& SceneService();
    static Vorsa::ServicesHelper& ServicesHelper();
    static Vorsa::SoundPlayer& SoundPlayer();
    static Vorsa::TutorialHighlightableItemsHandler& TutorialHighlightableItemsHandler();
    static Vorsa::TutorialModule& TutorialModule();

    /// Routines and timers started on it go on whatever scene is loaded.
    static Component& GetRoutineRunner() { return Instance(); }

    /// True when the game is minimised, false when it returns.
    static Event<bool>& ApplicationPause();
    /// True when the game gains the focus, false when it loses it.
    static Event<bool>& ApplicationFocus();
    /// In every frame: how far the calendar clock moved since the frame before, in ticks; 0 in the first frame after
    /// a launch or a pause. A step far ahead is time that the game did not play (a machine that slept, a stopped
    /// process, a clock put ahead).
    static Event<int64_t>& ClockStep();
    /// The calendar clock went back during play, by the ticks given (more than two seconds between two frames, as a
    /// time sync or the player may do). Bonuses and a hunt under way then run the guard that they run on a return
    /// from the background, and capacity boosts move their stored starts back by as much; boosts have no guard on a
    /// return. What waits for a stored time is left alone: a clock set back only makes such a wait longer.
    static Event<int64_t>& ClockSetBack();

    bool Redundant() const { return _redundant; }

protected:
    /// A derived context runs this first, and skips its own steps when it is `Redundant`.
    void OnCreated() override;
    void OnStart() override;

private:
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnFrame() override;

    std::unique_ptr<Vorsa::SceneService> _sceneService;
    std::unique_ptr<Vorsa::SceneLoader> _sceneLoader;
    std::unique_ptr<Vorsa::TutorialHighlightableItemsHandler> _highlightableItems;
    bool _redundant = false;
    /// The clock at the last frame; 0 after a pause, whose return has its own guards.
    int64_t _lastFrameTime = 0;

    BOOST_DESCRIBE_CLASS(Context, (Component), (), (), ())
};

} // namespace Vorsa
