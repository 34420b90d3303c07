#include <fmt/ranges.h>

#include <deque>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/Watchdog.h"
#include "framework/GameManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/UiQuery.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr int kMonkeyFinger = 9;
/// Long enough for the age gate's countdown, which every pick starts again, and for the watchdog's patience.
constexpr double kRestSeconds = 20;
/// Of each race, before the test rider may take over: the tutorial's first lesson comes within them.
constexpr float kOwnStartSeconds = 1.2f;
constexpr double kLookEvery = 0.5;
constexpr std::size_t kRememberedDeeds = 12;

class MonkeyPlayer {
public:
    explicit MonkeyPlayer(Driver& game) : game_(game), random_(game.Options().seed * 7919 + Time::Frame()) {}

    void Act() {
        const float roll = random_.Value();
        if (roll < 0.004f) {
            Remember("minimise");
            game_.Minimise(random_.Range(1, 900));
        } else if (roll < 0.01f) {
            Engine::SetFocused(false);
            Engine::SetFocused(true);
        } else if (roll < 0.02f) {
            Input::ReleaseAll();
            Pass(kRestSeconds);
        } else if (roll < 0.04f) {
            Hammer();
        } else if (roll < 0.09f) {
            Swipe();
        } else if (IsAtStartOfRide() && random_.Chance(0.7f)) {
            LetTheRiderPlay();
            if (random_.Chance(0.4f)) Hammer();
        } else if (game_.HasButton("Gas") && roll < 0.98f) {
            Ride();
        } else {
            TouchControls(random_.Chance(0.1f) ? 2 : 1);
        }
        Pass(random_.Chance(0.3f) ? random_.Range(0, 0.1f) : random_.Range(0.1f, 0.9f));
    }

    const std::map<std::string, int>& Sights() const { return watchdog_.Sights(); }
    std::string LastDeeds() const { return fmt::format("{}", fmt::join(deeds_, ", ")); }

private:
    void Remember(const std::string& deed) {
        if (!deeds_.empty() && deeds_.back().ends_with(" " + deed)) deeds_.pop_back();
        deeds_.push_back(fmt::format("{:.2f} {}", Time::RealNow(), deed));
        if (deeds_.size() > kRememberedDeeds) deeds_.pop_front();
    }

    void Pass(double seconds) {
        for (; seconds > 0; seconds -= kLookEvery) {
            const double step = std::min(seconds, kLookEvery);
            game_.Wait(step);
            if (const std::string fault = watchdog_.Look(step); !fault.empty()) throw DriveError("no way on: " + fault);
        }
    }

    Vec2 Anywhere() { return Vec2{random_.Value(), random_.Value()} * Vec2(Screen::Size()); }

    void Swipe() {
        const Vec2 from = Anywhere(), to = random_.Chance(0.5f) ? from : Anywhere();
        if (const Ref<SceneObject> target = UiQuery::TargetAt(from)) Remember("swipe on " + target->name);
        Input::FingerDown(kMonkeyFinger, from);
        game_.Frame();
        Input::FingerMove(kMonkeyFinger, to);
        game_.Frame();
        Input::FingerUp(kMonkeyFinger, to);
    }

    /// True once for each bike, when it can be ridden and no press is still to take effect.
    bool IsAtStartOfRide() {
        if (game_.Status() != "Playing" || !game_.HasButton("Gas") || !game_.IsIdle() || Time::Scale() != 1)
            return false;
        if (LevelManager::Instance().levelTime < kOwnStartSeconds) return false;
        const Ref<BikeController> bike = LevelManager::Instance().currentBikeController;
        return GameManager::Instance().IsRaceRunning() && std::exchange(bike_, bike) != bike;
    }

    // Random keys seldom reach a checkpoint or the finish, and most of the game's screens lie beyond those.
    void LetTheRiderPlay() try {
        Remember("ride");
        Input::ReleaseAll();
        const float shares[] = {1, 1, random_.Range(0.3f, 1), random_.Range(0.85f, 1)};
        game_.Ride(shares[random_.Index(std::size(shares))]);
    } catch (const RideError&) {
        // A spill is as good a place to go on from as any.
    }

    // Mostly gas, or it would never get anywhere.
    void Ride() {
        for (const auto& [key, chance] :
             {std::pair{Key::Up, 0.9f}, {Key::Down, 0.03f}, {Key::Left, 0.04f}, {Key::Right, 0.04f}}) {
            Input::SetKey(key, false);
            Input::SetKey(key, random_.Chance(chance));
        }
    }

    /// Often only the one that leads towards a race, or it would spend its life in the store.
    std::vector<Ref<SceneObject>> Choices() {
        if (random_.Chance(0.25f)) {
            for (const char* name : {"CancelPurchase", "LetsRace", "Back"}) {
                if (const Ref<SceneObject> onward = UiQuery::FindControl(name)) return {onward};
            }
        }
        return UiQuery::VisibleControls();
    }

    void TouchControls(int fingers) {
        const auto controls = Choices();
        if (controls.empty()) return;
        std::vector<Vec2> points;
        for (int finger = 0; finger < fingers; ++finger) {
            const SceneObject& control = *controls[random_.Index(static_cast<int>(controls.size()))];
            UiQuery::ScrollIntoView(control);
            points.push_back(UiQuery::ScreenPoint(control));
            Input::FingerDown(kMonkeyFinger + finger, points.back());
            if (game_.IsIdle()) Remember(control.name);
        }
        game_.Frame();
        for (int finger = 0; finger < fingers; ++finger) Input::FingerUp(kMonkeyFinger + finger, points[finger]);
    }

    /// A touch in every frame finds the moments in which a screen that is on its way in or out takes one.
    void Hammer() {
        for (const double end = Time::RealNow() + random_.Range(1.0f, 4.0f); Time::RealNow() < end; game_.Frame()) {
            TouchControls(1);
        }
    }

    Driver& game_;
    Random random_;
    Watchdog watchdog_;
    Ref<BikeController> bike_;
    std::deque<std::string> deeds_;
};

}  // namespace

std::map<std::string, int> Driver::Monkey(double seconds) {
    MonkeyPlayer monkey(*this);
    try {
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) monkey.Act();
    } catch (const DriveError& error) {
        throw DriveError(fmt::format("{}; at {:.2f} s, after {}: {}", error.what(), Time::RealNow(), monkey.LastDeeds(),
                                     State().dump()));
    }
    Input::ReleaseAll();
    Log::Info("The monkey saw {}", monkey.Sights());
    return monkey.Sights();
}
