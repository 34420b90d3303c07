#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "platform/core/Random.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/UiQuery.h"

namespace {

/// Longer than any stretch that the game spends loading or opening by itself.
constexpr double kLongestWithoutAWayOn = 90;
constexpr int kMonkeyFinger = 9;

class MonkeyPlayer {
public:
    explicit MonkeyPlayer(Driver& game) : game_(game), random_(game.Options().seed * 7919 + Time::Frame()) {}

    void Act() {
        const float roll = random_.Value();
        if (roll < 0.004f) {
            game_.Minimise(random_.Range(1, 900));
        } else if (roll < 0.01f) {
            Engine::SetFocused(false);
            Engine::SetFocused(true);
        } else if (roll < 0.06f) {
            Swipe();
        } else if (game_.HasButton("Gas") && roll < 0.98f) {
            Ride();
        } else {
            TouchAControl();
        }
        game_.Wait(random_.Chance(0.3f) ? random_.Range(0, 0.1f) : random_.Range(0.1f, 0.9f));
        CheckForAWayOn();
    }

private:
    Vec2 Anywhere() { return Vec2{random_.Value(), random_.Value()} * Vec2(Screen::Size()); }

    void Swipe() {
        const Vec2 from = Anywhere(), to = random_.Chance(0.5f) ? from : Anywhere();
        Input::FingerDown(kMonkeyFinger, from);
        game_.Frame();
        Input::FingerMove(kMonkeyFinger, to);
        game_.Frame();
        Input::FingerUp(kMonkeyFinger, to);
    }

    // Mostly gas, or it would never see the far end of a level.
    void Ride() {
        for (const auto& [key, chance] :
             {std::pair{Key::Up, 0.9f}, {Key::Down, 0.03f}, {Key::Left, 0.04f}, {Key::Right, 0.04f}}) {
            Input::SetKey(key, false);
            Input::SetKey(key, random_.Chance(chance));
        }
    }

    void TouchAControl() {
        const auto controls = UiQuery::VisibleControls();
        if (controls.empty()) return;
        const Vec2 point = UiQuery::ScreenPoint(*controls[random_.Index(static_cast<int>(controls.size()))]);
        Input::FingerDown(kMonkeyFinger, point);
        game_.Frame();
        Input::FingerUp(kMonkeyFinger, point);
    }

    /// A screen has a way on if what it offers keeps changing under random touches.
    void CheckForAWayOn() {
        const nlohmann::json state = game_.State();
        const nlohmann::json screen = {state["scene"], state["status"], state["buttons"], state["levelTime"]};
        if (std::exchange(screen_, screen) != screen) changedAt_ = Time::RealNow();
        if (Time::RealNow() - changedAt_ > kLongestWithoutAWayOn) throw DriveError("no way on: " + state.dump());
    }

    Driver& game_;
    Random random_;
    nlohmann::json screen_;
    double changedAt_ = 0;
};

}  // namespace

void Driver::Monkey(double seconds) {
    MonkeyPlayer monkey(*this);
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) monkey.Act();
    Input::ReleaseAll();
}
