/*
 * Plays the mini-games for the tests through one simulated finger. `PlayUntil` asks `Push` for a
 * new finger position at each decision and then lets frames run. Both pilots answer by trying a
 * row of courses, pricing each with their own `Danger` and taking the cheapest.
 */
#pragma once

#include "driver/Driver.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/PerRun.h"
#include "minigames/escape/Destination.h"
#include "minigames/escape/EnemyControll.h"
#include "minigames/escape/PersController.h"
#include "minigames/escape/Steering.h"
#include "minigames/escape/TrapScr.h"
#include "minigames/escape/UnitPicsCont.h"
#include "minigames/flying/FODBag.h"

#include <algorithm>
#include <functional>
#include <map>

namespace Vorsa {

/// A stand-in for a careful player: it holds one finger down, sees only what is on screen, and changes its mind five
/// times a second.
class Pilot {
public:
    // Holds the game by reference, so the game must outlive the pilot.
    explicit Pilot(Driver& game) : runFrame([&game] { game.RunFrame(); }) {}
    virtual ~Pilot() = default;

    /// Plays until the condition holds; false if a minute and a half is not enough.
    bool PlayUntil(const std::function<bool()>& done) {
        Input& input = PerRun<Input>();
        input.Queue(Input::Action::Press, Grip);
        for (float time = 0; time < 90 && !done(); time += Reaction) {
            input.Queue(Input::Action::Move, Grip + Push());
            for (long frame = std::lround(Reaction / Driver::FrameSeconds); frame > 0; --frame) runFrame();
        }
        // Lifting the finger where it already is adds no last movement. The frame after it lets
        // the game take the release before the condition is asked a final time.
        input.Queue(Input::Action::Release, input.Position());
        runFrame();
        return done();
    }

    std::function<void()> runFrame;

protected:
    static constexpr float Reaction = 0.2f;
    static constexpr glm::vec2 Grip{0, -250};

    /// Where the finger should be now, from where it went down.
    virtual glm::vec2 Push() = 0;
    static bool IsOnScreen(const Component& thing) {
        return Camera::Main()->VisibleArea().Contains(thing.GetNode().Position());
    }
};

/// Steers the falling bag along the line that stays clear of obstacles for longest.
class BagPilot : public Pilot {
public:
    using Pilot::Pilot;

    /// Obstacles are avoided, and this one is aimed at once it is in sight.
    std::string targetTag = "FODFinish";

private:
    glm::vec2 Push() override {
        const glm::vec2 bag = Find<FODBag>()->GetNode().Position();
        float wish = 0;
        _drifts.clear();
        for (Collider* collider : FindAll<Collider>()) {
            const glm::vec2 at = collider->GetNode().Position();
            // A collider seen for the first time gets its own x as the old one, so its drift is 0.
            // Later, going from 1.0 to 1.3 within one reaction of 0.2 s gives 1.5 a second. This
            // comes before the filter below, so that an obstacle already has a history when it
            // scrolls into view.
            const float before = std::exchange(_lastX.try_emplace(collider, at.x).first->second, at.x);
            if (at.y > bag.y + 1 || at.y < Camera::Main()->VisibleArea().min.y) continue;
            if (collider->GetNode().Tag() == targetTag)
                wish = at.x;
            else
                _drifts[collider] = (at.x - before) / Reaction;
        }
        // The latest predicted hit, at 1.17 s, still costs about 85, far more than the few units
        // of the distance terms. A clear line therefore beats a blocked one, and among blocked
        // lines a later hit tends to win. The half-weighted distance from the last aim keeps the
        // bag from swinging between lines that are about equal.
        const auto cost = [&](float x) { return Danger(bag, x) + std::abs(x - wish) + std::abs(x - _aim) / 2; };
        float best = _aim;
        for (float x = -2.6f; x < 2.7f; x += 0.26f)
            if (cost(x) < cost(best)) best = x;
        _aim = best;
        return {Camera::WorldToScreen({best, 0}).x, 30};
    }

    // Predicts the bag falling 4 units a second while moving sideways by at most 9, so at 0.13 s
    // it is 0.52 lower and no more than 1.17 aside. The sooner the first hit, the higher the
    // price.
    float Danger(glm::vec2 bag, float aim) const {
        for (float time = 0.05f; time < 1.2f; time += 0.08f) {
            const glm::vec2 at = bag + glm::vec2(std::clamp(aim - bag.x, -9 * time, 9 * time), -4 * time);
            for (const auto& [collider, drift] : _drifts) {
                std::array<Collider*, 4> buffer{};
                // The colliders stay where they are, so the circle is moved back by the obstacle's
                // drift instead, which gives the same relative position. Each obstacle has its own
                // drift and needs its own query, in which only that obstacle counts.
                const auto near = Physics::OverlapCircle(at - glm::vec2(drift * time, 0), 0.5f, _obstacles, buffer);
                if (std::ranges::count(near, collider) > 0) return 100 / time;
            }
        }
        return 0;
    }

    LayerMask _obstacles = LayerMask::Named("FODGame");
    std::map<Collider*, float> _lastX;
    std::map<Collider*, float> _drifts;
    float _aim = 0;
};

/// Drives for the hideout's door, guessing a second ahead where each course would take it and the police.
class CarPilot : public Pilot {
public:
    using Pilot::Pilot;

private:
    struct Car {
        void Drive(float target, float speed, float turnRate) {
            heading = Steering::TurnTowards(heading, target, turnRate * Tick);
            at += Steering::Forward(heading) * speed * Tick;
        }

        glm::vec2 at;
        float heading;
    };
    static constexpr float Tick = 0.05f;

    glm::vec2 Push() override {
        const auto& pers = *Find<PersController>();
        _own = {pers.CurrentPosition(), pers.Vehicle()->GetNode().Rotation()};
        // Measured from the last step, but never below 350, since a standing car would otherwise
        // seem to stay in place on every course and leave nothing to compare.
        _speed = std::clamp(glm::distance(pers.CurrentPosition(), pers.PrevPosition()) / Driver::FrameSeconds, 350.0f,
                            700.0f);
        _hideout = Find<Destination>()->GetNode().Position();
        _police.clear();
        _traps.clear();
        for (const EnemyControll* enemy : FindAll<EnemyControll>())
            if (!enemy->IsWrecked() && IsOnScreen(*enemy))
                _police.push_back({enemy->GetNode().Position(), enemy->GetNode().Rotation()});
        for (const TrapScr* trap : FindAll<TrapScr>())
            if (trap->CanDamage() && IsOnScreen(*trap)) _traps.push_back(trap->GetNode().Position());

        // The door is approached from below. With the hideout at (100, 500) from the car, 100 is
        // less than 300 and the car heads straight for it. At (400, 500) it is too far aside, so
        // the car makes for a point 600 below the hideout, at (400, -100).
        const glm::vec2 way = _hideout - _own.at;
        const bool linedUp = way.y > 160 && std::abs(way.x) < way.y * 0.6f;
        const float wish = Steering::HeadingOf(linedUp ? way : way - glm::vec2(0, 600));
        // Pairs compare by cost first. Each degree of turn away from the wish costs 1, so a detour
        // is taken only when it saves more danger than that.
        std::pair<float, float> best{1e9f, wish};
        for (float turn = -165; turn <= 180; turn += 15)
            best = std::min(best, {std::abs(turn) + Danger(wish + turn), wish + turn});
        return Steering::Forward(best.second) * 80.0f;
    }

    // Works on copies of the cars, so that every course is judged from the same start.
    float Danger(float course) const {
        Car own = _own;
        std::vector<Car> police = _police;
        float danger = 0;
        const auto keepAway = [&](glm::vec2 thing, float room) {
            // Closeness is charged at every tick: a trap 80 away, with 100 wanted, adds 5 * 20 =
            // 100.
            danger += 5 * std::max(room - glm::distance(own.at, thing), 0.0f);
        };
        for (int tick = 0; tick < 20; ++tick) {
            // Taken before the car moves, because it has to tell from which side the car enters
            // the area around the hideout.
            const bool fromBelow = own.at.y < _hideout.y - 160 && std::abs(own.at.x - _hideout.x) < 150;
            own.Drive(course, _speed, 3.6f);
            // Arrival ends the guess, so nothing after it counts. The 2000 for entering from
            // another side outweighs any turn, which costs 180 at most.
            if (Rect::Around(_hideout, {400, 320}).Contains(own.at)) return fromBelow ? danger : danger + 2000;
            for (const glm::vec2 trap : _traps) keepAway(trap, 100);
            for (Car& car : police) {
                // The police chase the predicted car, not its present place, and turn more slowly
                // than it does, so a sharp turn can shake them off in the guess as well.
                car.Drive(Steering::HeadingOf(own.at - car.at), 450, 1.4f);
                keepAway(car.at, 105);
            }
        }
        return danger;
    }

    Car _own{};
    float _speed = 0;
    glm::vec2 _hideout{0};
    std::vector<Car> _police;
    std::vector<glm::vec2> _traps;
};

} // namespace Vorsa
