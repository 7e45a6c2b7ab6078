#pragma once

#include "app/Game.h"
#include "platform/Clock.h"
#include "platform/Window.h"

#include <iosfwd>
#include <map>
#include <random>
#include <span>

namespace Vorsa {

/// Plays the real game without a display, on a scripted clock. Every operation throws when it fails or when a callback
/// of the game raised an error meanwhile. A target is the end of a node's path, a label's `"text"` in its quotes, or
/// "X Y" in pixels from the top left corner.
class Driver {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    static constexpr char DefaultStart[] = "2026-01-05T12:00:00Z";

    Driver(Options options, int64_t utcTicks);

    /// Runs lines of script; docs/driver.md lists them.
    void Run(std::istream& script);
    void Run(const std::string& script);

    void Wait(double seconds);
    void Until(const std::string& target, double seconds = 30);
    /// Waits until the scene is the current one and has started.
    void UntilScene(const std::string& name, double seconds = 30);
    bool Sees(const std::string& target) const;
    /// Whether a tap would reach the target now.
    bool CanTap(const std::string& target) const;
    /// The text of the frontmost visible label at or below the target.
    std::string TextOf(const std::string& target) const;
    void Tap(const std::string& target);
    /// In pixels, y down.
    void Drag(const std::string& target, glm::vec2 distance, double seconds);
    void Back();
    void Away(double seconds);
    /// Makes the save that of a player who has finished every step and seen every strip, with every lock that the
    /// tutorial opens open. It buys nothing. Call it before the scene that is to be played has started.
    void SkipTutorial();
    void LoadScene(const std::string& name);
    /// A City of that many floors, the new ones with their looks in turn, or with one look on one floor.
    struct NewCity {
        int floors = 0;
        int lookFloor = 0;
        int look = 0;
    };
    /// Adds the floors to the save as if they had been bought, past the tutorial and today's gift, loads the City and
    /// scrolls to the chosen floor, or the last. Throws where the look could not be seen on that floor.
    void BuildCity(const NewCity& plan);
    void Shot(const std::filesystem::path& file);
    /// Plays on at random for that many actions. After each burst of them it goes back to a location by the ways out
    /// that a player would take, and fails if there are none.
    void Monkey(int actions);
    /// Leaves whatever is on the screen by its ways out, the back key among them, until a location is shown with no
    /// dialog over it; throws if that takes longer than a player would look.
    void GoBackToALocation();
    void PrintInterface(std::ostream& out) const;
    /// The `stats` lines; `visits` gives how often each scene has been entered since the launch.
    void PrintStats(std::ostream& out);
    /// Saves the number under `MarkName` and prints `mark N G A M O S` once it is queued, G being the times the store
    /// has been replaced in this run, so that a watcher can tell how much of the play a save holds; A is the absence
    /// not yet paid, in ticks, M the wallet's money, O 1 while the offer for an absence is on screen, S the scene.
    void Mark(int64_t number, std::ostream& out);
    static constexpr char MarkName[] = "drive_mark";
    static constexpr char UnpaidAbsenceName[] = "IncomeHelper_pause_duration";
    /// Quits, lets the time pass, and launches again on the same data folder.
    void Relaunch(double secondsAway = 0);
    /// Quits; nothing but `Relaunch` may follow.
    void Quit();

    void RunFrame(bool draw = false);
    /// Gives the game a surface to draw on; the first screenshot does so too.
    void OpenSurface();
    ScriptedClock& GetClock() { return _clock; }
    Engine& GetEngine() { return _game->GetEngine(); }

private:
    void RunLine(std::span<const std::string> words);
    glm::vec2 PointOf(const std::string& target) const;
    void TapAt(glm::vec2 point);
    void DragFrom(glm::vec2 point, glm::vec2 distance, double seconds);
    void CheckForErrors() const;
    void MonkeyAction();
    double Chance(double min = 0, double max = 1);

    Options _options;
    ScriptedClock _clock;
    /// The monkey's own, so that the game's dice fall as they would for a player.
    std::mt19937_64 _monkeyDice;
    std::optional<Window> _window;
    std::optional<Game> _game;
    std::string _scene;
    std::map<std::string, int> _visits;
};

} // namespace Vorsa
