/*
 * Drives the game one frame at a time. An operation finds its target through `Sight`, queues input
 * and runs frames; `RunFrame` moves the scripted clock and the game on together and turns an error
 * that the game logged into an exception. Waits are counted in frames of game time, not in real
 * time. `_game` is empty between `Quit` and `Relaunch`, while the clock and the options carry over
 * to the next launch.
 */
#include "driver/Driver.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "driver/Sight.h"
#include "economy/records/Location.h"
#include "economy/records/Manager.h"
#include "economy/records/Workplace.h"
#include "economy/wallet/PlayerState.h"
#include "engine/input/Input.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Errors.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <fmt/ostream.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace Vorsa {
namespace {

// The second number must end the text: "120 300" is a point, but "120 300 x", or even a trailing
// space, makes it the name of a node.
std::optional<glm::vec2> AsPoint(const std::string& target) {
    std::istringstream words(target);
    glm::vec2 pixels{0};
    if (!(words >> pixels.x >> pixels.y) || !words.eof()) return std::nullopt;
    return PerRun<Screen>().FromPixels(pixels);
}

// A point is taken as it stands, whether or not anything lies there. For a name, the first match
// that a finger can reach wins, so a covered one does not hide a free one behind it in the list.
std::optional<glm::vec2> Reach(const std::string& target) {
    if (const auto point = AsPoint(target)) return point;
    for (const Sight::Thing& thing : Sight::Matching(target))
        if (const auto point = Sight::Reach(thing)) return point;
    return std::nullopt;
}

/// The `VmRSS` and `VmHWM` lines of the process's status, in kB, where the system gives them.
void PrintMemory(std::ostream& out) {
    // Without this file the stream fails to open, the loop ends at once and nothing is printed.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream words(line);
        std::string name;
        int64_t kilobytes = 0;
        if (!(words >> name >> kilobytes)) continue;
        if (name == "VmRSS:") fmt::print(out, "rss_kb {}\n", kilobytes);
        if (name == "VmHWM:") fmt::print(out, "peak_rss_kb {}\n", kilobytes);
    }
}

// Rounds to the nearest frame. `FrameSeconds` is a float slightly above 1/60, so 0.1 s comes to
// 5.9999997 frames, which cutting off would make 5 instead of 6.
int64_t FramesIn(double seconds) { return std::llround(seconds / Driver::FrameSeconds); }

} // namespace

// The game is made last, because it takes the clock and the options, which must say headless by
// then.
Driver::Driver(Options options, int64_t utcTicks)
    : _options(std::move(options)), _clock(utcTicks), _monkeyDice(_options.engine.seed) {
    _options.platform.headless = true;
    _game.emplace(_options, _clock);
    CheckForErrors();
}

void Driver::CheckForErrors() const {
    // The count is set back to zero as it is read, so an error is thrown once and does not fail
    // the next operation too.
    if (ErrorLog& log = PerRun<ErrorLog>(); std::exchange(log.count, 0) > 0)
        throw std::runtime_error("the game raised an error: " + log.last);
}

void Driver::RunFrame(bool draw) {
    _clock.Advance(1.0 / 60);
    _game->Tick(FrameSeconds, draw);
    if (draw && _window) _window->Present();
    // A visit counts when the name differs from that after the last frame, so a scene loaded again
    // straight over itself adds none.
    if (const std::string& scene = PerRun<Scenes>().Current(); scene != _scene) ++_visits[_scene = scene];
    CheckForErrors();
}

void Driver::Wait(double seconds) {
    for (int64_t frames = FramesIn(seconds); frames > 0; --frames) RunFrame();
}

// Looks before it waits, so a target already there costs no frame, even with a limit of 0. After
// that it looks every 6 frames and can miss what comes and goes in between.
void Driver::Until(const std::string& target, double seconds) {
    constexpr double LookPeriod = 0.1;
    for (double waited = 0; !Sees(target); waited += LookPeriod) {
        if (waited >= seconds) throw std::runtime_error(fmt::format("{} did not appear within {} s", target, seconds));
        Wait(LookPeriod);
    }
}

void Driver::UntilScene(const std::string& name, double seconds) {
    for (int64_t frames = FramesIn(seconds); PerRun<Scenes>().Current() != name; --frames) {
        if (frames <= 0)
            throw std::runtime_error(fmt::format("the scene is still {}, not {}", PerRun<Scenes>().Current(), name));
        RunFrame();
    }
    // Runs even when the scene was current from the start.
    RunFrame();
}

// A name counts as seen even when something covers it, so this can be true where `CanTap` is
// false. A point counts when a finger would land on some node there.
bool Driver::Sees(const std::string& target) const {
    if (const auto point = AsPoint(target)) return Input::HitTest(*point) != nullptr;
    return !Sight::Matching(target).empty();
}

bool Driver::CanTap(const std::string& target) const { return Reach(target).has_value(); }

std::string Driver::TextOf(const std::string& target) const {
    for (const Sight::Thing& thing : Sight::Matching(target))
        if (thing.kind == Sight::Thing::Kind::Label) return thing.text;
    throw std::runtime_error(target + " shows no text");
}

glm::vec2 Driver::PointOf(const std::string& target) const {
    if (const auto point = Reach(target)) return *point;
    const auto things = Sight::Matching(target);
    if (things.empty()) throw std::runtime_error(target + " is not on screen");
    // The name matched but no match can be reached, so the message names what lies over the centre
    // of the first one.
    const Node* cover = Input::HitTest(things.front().area.Center());
    throw std::runtime_error(target + " cannot be tapped" + (cover ? "; the finger lands on " + cover->Path() : ""));
}

void Driver::Tap(const std::string& target) { TapAt(PointOf(target)); }

void Driver::TapAt(glm::vec2 point) {
    // Press and release get a frame each, so the game sees the finger down before it is lifted.
    for (const Input::Action action : {Input::Action::Press, Input::Action::Release}) {
        PerRun<Input>().Queue(action, point);
        RunFrame();
    }
}

void Driver::Drag(const std::string& target, glm::vec2 distance, double seconds) {
    // Pixels run down and the world's y runs up: at 100 pixels per unit, a drag of (0, 200)
    // becomes (0, -2).
    DragFrom(PointOf(target), distance * glm::vec2(1, -1) / PerRun<Screen>().PixelsPerUnit(), seconds);
}

void Driver::DragFrom(glm::vec2 point, glm::vec2 distance, double seconds) {
    PerRun<Input>().Queue(Input::Action::Press, point);
    RunFrame();
    // At least one frame, so that a drag of 0 s still moves and the division below has no zero.
    const int64_t frames = std::max<int64_t>(FramesIn(seconds), 1);
    for (int64_t frame = 1; frame <= frames; ++frame) {
        // Each place is measured from the start, so rounding does not add up and the last move
        // lands on the full distance.
        PerRun<Input>().Queue(Input::Action::Move,
                              point + distance * static_cast<float>(frame) / static_cast<float>(frames));
        RunFrame();
    }
    PerRun<Input>().Queue(Input::Action::Release, point + distance);
    RunFrame();
}

void Driver::Back() {
    PerRun<Input>().Queue(Input::Action::Back);
    RunFrame();
}

void Driver::Away(double seconds) {
    GetEngine().SetPaused(true);
    // The time passes in one jump between the pause and the return, without playing it: an hour
    // would otherwise take 216,000 frames.
    _clock.Advance(seconds);
    _game->Tick(0, false);
    GetEngine().SetFocused(true);
    RunFrame();
}

void Driver::LoadScene(const std::string& name) {
    PerRun<Scenes>().Load(name);
    RunFrame();
    RunFrame();
}

void Driver::OpenSurface() {
    if (!_window) _window.emplace(_options.engine.screenPixels, Window::Place::Offscreen);
    // Tested apart from the window, which is kept through a `Relaunch`, while the renderer belongs
    // to the engine of the present game.
    if (Renderer& renderer = GetEngine().GetRenderer(); !renderer.IsAttached()) renderer.Attach(_window->Surface());
}

void Driver::Shot(const std::filesystem::path& file) {
    OpenSurface();
    PerRun<Screen>().captureRequest = file;
    // Drawn outside `RunFrame`, so the clock stands still for a screenshot and the errors need
    // their own check.
    GetEngine().Draw();
    CheckForErrors();
}

void Driver::PrintInterface(std::ostream& out) const {
    constexpr std::array Kinds{"label", "button", "area", "drag"};
    const Screen& screen = PerRun<Screen>();
    for (Sight::Thing& thing : Sight::Everything()) {
        if (thing.kind == Sight::Thing::Kind::Picture) continue;
        const glm::vec2 corner = screen.ToPixels({thing.area.min.x, thing.area.max.y});
        const glm::vec2 size = thing.area.Size() * screen.PixelsPerUnit();
        // A line break in a label would split its entry, and each thing must stay on one line.
        std::ranges::replace(thing.text, '\n', ' ');
        fmt::print(out, "{}\t{:.0f} {:.0f} {:.0f} {:.0f}\t{}\t{}\n", Kinds[static_cast<size_t>(thing.kind)], corner.x,
                   corner.y, size.x, size.y, thing.node->Path(), thing.text);
    }
}

void Driver::PrintStats(std::ostream& out) {
    // The first drawing loads pictures, which a steady frame does not. The time is that of update and draw list.
    Renderer& renderer = GetEngine().GetRenderer();
    renderer.BuildDrawList();
    const auto start = std::chrono::steady_clock::now();
    // This is a real frame: asking for the figures moves the game and its clock on by 1/60 s.
    RunFrame();
    renderer.BuildDrawList();
    const std::chrono::duration<double, std::milli> frame = std::chrono::steady_clock::now() - start;
    fmt::print(
        out,
        "scene {}\nnodes {}\ntweens {}\nroutines {}\nlisteners {}\ndraw_calls {}\natlas_pages {}\nframe_ms {:.3f}\n",
        PerRun<Scenes>().Current(), PerRun<World>().NodeCount(), PerRun<TweenRunner>().Count(),
        PerRun<Scheduler>().Count(), Listener::Count(), renderer.DrawCalls(), PerRun<Atlas>().HeldPages(),
        frame.count());
    PrintMemory(out);
    fmt::print(out, "visits");
    for (const auto& [scene, count] : _visits) fmt::print(out, " {}:{}", scene, count);
    fmt::print(out, "\n");
}

void Driver::Mark(int64_t number, std::ostream& out) {
    DataHelper& store = Context::DataHelper();
    store.SetLong(MarkName, number);
    // What a purchase moves: the money apart from what was earned, the levels, their prices and the managers.
    double earned = 0;
    // Income raises the wallet and this sum alike, so their difference shows spending: from 500
    // with 1200 earned to 450 with 1250 earned, it falls from -700 to -800, a purchase of 100.
    for (const auto& location : store.Get<Location>()) earned += location->TotalIncomes;
    const auto cityLevel = [&]<class Kind>() {
        for (const auto& workplace : store.Get<Kind>()) {
            if (workplace->LocationType == LocationType::City)
                return fmt::format("{} {}", workplace->Level, workplace->Next1Price);
        }
        // Two zeros stand for a missing workplace, so that the line keeps its number of fields.
        return std::string("0 0");
    };
    // After the scene come the clock's ticks, the sum earned, level and next price for collecting
    // and then delivering, and the number of managers.
    fmt::print(out, "mark {} {} {} {} {} {} {} {} {} {} {}\n", number, store.Generation(),
               store.GetLong(UnpaidAbsenceName), PlayerState::GetMoneyCount(),
               Sees("dialog_get_passive_income") ? 1 : 0, PerRun<Scenes>().Current(), _clock.UtcTicks(), earned,
               cityLevel.operator()<Collecting>(), cityLevel.operator()<Delivering>(), store.Get<Manager>().size());
}

void Driver::Quit() {
    if (!_game) return;
    Engine::Quit();
    // Copied after `Engine::Quit`, so that errors raised by quitting count, and before the game
    // goes. The throw waits until `_game` is empty, so a second `Quit` does nothing.
    const ErrorLog log = PerRun<ErrorLog>();
    _game.reset();
    if (log.count > 0) throw std::runtime_error("the game raised an error: " + log.last);
}

void Driver::Relaunch(double secondsAway) {
    Quit();
    // The clock moves while no game exists, so the new one starts at the later time. If `Quit`
    // throws, neither happens.
    _clock.Advance(secondsAway);
    _game.emplace(_options, _clock);
    CheckForErrors();
}

} // namespace Vorsa
