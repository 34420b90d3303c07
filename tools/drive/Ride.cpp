/*
 * Rides the current level by itself and throws when the ride goes wrong. Each frame a `TestRider`
 * picks the controls from what the bike is doing, a tutorial or the finish may overrule them, and
 * `Press` turns the result into held or released buttons before `Frame()` moves the game on. The
 * ride ends at the wanted share of the track or at a crash, and the pedals are let go on either
 * way out.
 */
#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/TestRider.h"
#include "framework/GameManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TagsAndLayers.h"
#include "platform/time/Time.h"
#include "platform/tween/Animator.h"
#include "platform/ui/UiControls.h"

using namespace ZorvGame::Ultilities;

namespace {

// Used for two clocks: the rider's own, which runs in game time, and a real-time one that catches
// a game standing still.
constexpr float kPatience = 20;  ///< seconds without getting further

const struct Pedal {
    const char* name;
    bool TestRider::Controls::*wanted;
} kPedals[] = {{"gas", &TestRider::Controls::gas},
               {"reverse", &TestRider::Controls::reverse},
               {"left", &TestRider::Controls::left},
               {"right", &TestRider::Controls::right}};

/// The control that a tutorial is flashing, or null.
const Pedal* PedalAskedFor() {
    for (const Pedal& pedal : kPedals) {
        const Ref<UiButton> button = Driver::ButtonOf(pedal.name);
        const Ref<Animator> highlight = button ? button->Object().Get<Animator>() : nullptr;
        if (highlight && highlight->IsEnabled()) return &pedal;
    }
    return nullptr;
}

void Press(Driver& game, const TestRider::Controls& controls) {
    // Releases come first: gas and reverse share a flag, which either clears when it is let go.
    for (const bool held : {false, true}) {
        for (const Pedal& pedal : kPedals) {
            const bool onScreen = static_cast<bool>(Driver::ButtonOf(pedal.name));
            // With `held` false this picks the pedals to let go, which takes in a wanted one whose
            // button is not on screen; with `held` true it picks those both wanted and on screen.
            if ((controls.*pedal.wanted && onScreen) == held) game.Hold(pedal.name, held);
        }
    }
}

/// What the bike has just run into.
std::string Surroundings(const BikeController& bike) {
    std::string names;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(bike.body->Position(), 2)) {
        const SceneObject& object = collider->Object();
        const bool matters = !collider->IsTrigger() || object.tag == Tags::kDeadZone;
        const bool isNew = names.find(object.name) == names.npos;
        if (matters && isNew && !object.GetInParent<BikeController>()) names += " " + object.name;
    }
    return names;
}

}  // namespace

void Driver::Ride(float toShare) {
    Ride(HintsFor(Scenes::ActiveName()), toShare);
}

void Driver::Ride(std::vector<RideHint> hints, float toShare) {
    Until(
        "the race to start", [this] { return Status() == "Playing"; }, 30);
    const Ref<BikeController> bike = LevelManager::Instance().currentBikeController;
    TestRider rider(std::move(hints));
    const auto fail = [&](const char* what) {
        // The pedals are let go before the throw, so that no button stays held once the ride is
        // given up.
        Press(*this, {});
        throw RideError(fmt::format("{} after {:.1f} s {}; near:{}", what, LevelManager::Instance().levelTime,
                                    rider.Report(), Surroundings(*bike)));
    };

    double lastGameTimeAt = Time::RealNow();
    for (const Pedal* asked = nullptr; !bike->crashed && bike->PlayerPosOnSpline() < toShare; Frame()) {
        TestRider::Controls controls = rider.Decide(*bike);
        // Keeps last frame's request beside this one, which is how the first frame of a request is
        // told from later ones.
        const Pedal* const askedBefore = std::exchange(asked, PedalAskedFor());
        if (asked || GameManager::Instance().finish) controls = {};
        // On the first flashing frame `askedBefore` is null, so everything is released; from the
        // second on, the flashing pedal alone is held.
        if (asked && askedBefore) controls.*asked->wanted = true;  // a tutorial waits for a fresh press
        Press(*this, controls);
        if (rider.SecondsStuck() > kPatience) fail("stuck");
        // The rider's stuck clock adds up `Time::Delta()` and so stops with the game. Real time
        // since the last frame with a delta above zero covers that case.
        if (Time::Delta() > 0) lastGameTimeAt = Time::RealNow();
        if (Time::RealNow() - lastGameTimeAt > kPatience) fail("held up by a pause or an ad");
    }
    Press(*this, {});
    // A crash after the finish still ends the loop but does not count as a failure.
    if (bike->crashed && !GameManager::Instance().finish) fail("crashed");
}

float Driver::ShareAt(float metres) const {
    const Ref<BikeController> bike = LevelManager::Instance().currentBikeController;
    if (!bike) throw DriveError("there is no race");
    // On a track of 600 m, 150 m gives 0.25, the same scale as `PlayerPosOnSpline()` in the loop
    // above.
    return metres / bike->spline->Length();
}
