/*
 * Plays the game from outside: it owns an engine, ticks it at a fixed step and touches the screen
 * through pointer input. Wait, Until and Tap all advance the game through Frame, so a failing
 * callback ends each of them with a DriveError. Launch, SkipOpening, Level and Home build on one
 * another to reach a scene from a fresh start. StartEngine replaces the engine and resets
 * launched_ and held_, which describe the current engine only; the next Frame then loads the first
 * scene.
 */
#include "drive/Driver.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "common/WallClock.h"
#include "content/Content.h"
#include "content/levels/Campaign.h"
#include "foundation/GameDatas.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiQuery.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr double kButtonPatience = 20;
constexpr int kTappingFinger = 0;

// Each control has a finger of its own, apart from kTappingFinger, so gas and a lean can be held
// together while Tap touches something else. The member pointer is resolved at each use, so the
// table needs no GUIManager to exist.
const struct Control {
    std::string_view name;
    Ref<UiButton> GUIManager::*button;
    int finger;
} kControls[] = {{"gas", &GUIManager::gasBtn, 1},
                 {"reverse", &GUIManager::reverseBtn, 2},
                 {"left", &GUIManager::leanLeftBtn, 3},
                 {"right", &GUIManager::leanRightBtn, 4}};

const Control& ControlNamed(const std::string& name) {
    const Control* found = std::ranges::find(kControls, name, &Control::name);
    if (found == std::end(kControls)) throw DriveError("there is no control " + name);
    return *found;
}

/// What keeps a touch from reaching the button; empty when nothing does.
std::string Obstacle(const std::string& name, Vec2 share) {
    const Ref<SceneObject> button = UiQuery::FindControl(name);
    if (!button) return "it is missing";
    // Scrolling comes before the hit test, because it can move the point that is tested and later
    // touched.
    UiQuery::ScrollIntoView(*button);
    const Ref<SceneObject> target = UiQuery::TargetAt(UiQuery::ScreenPoint(*button, share));
    if (target == button) return "";
    return target ? fmt::format("it is covered by {}", target->name) : "it takes no touches";
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
    StartEngine(kFirstWallClock);
}

void Driver::StartEngine(double wallClock) {
    // The old engine must be gone before the new one is built; assigning alone would construct the
    // second while the first still lives.
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineOptions{.appId = kAppId,
                                                     .dataDir = options_.dataDir,
                                                     .screenSize = options_.size,
                                                     .seed = options_.seed,
                                                     .wallClockStart = wallClock,
                                                     .playSound = options_.playSound});
    launched_ = false;
    held_.clear();
    RegisterContent();
}

void Driver::Frame() {
    // Counted before the scene loads, so a failure while loading is charged to this frame too.
    const int failures = Engine::FailureCount();
    // Only the first frame after StartEngine loads the scene at index 0. It does so before the
    // timer starts, so loading is left out of the seconds given to onFrame.
    if (!std::exchange(launched_, true)) Scenes::LoadNow(Scenes::NameAt(0));
    const auto start = std::chrono::steady_clock::now();
    Engine::Tick(1.0 / options_.fps);
    onFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (Engine::FailureCount() > failures) throw DriveError("a callback or routine failed");
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: at 60 fps, 0.25 s runs 15 frames, and anything under half a frame
    // runs none.
    for (long frames = std::lround(seconds * options_.fps); frames > 0; --frames) Frame();
}

void Driver::Until(const std::string& what, const std::function<bool()>& holds, double limit) {
    // The condition is tested before the first frame and again after each one, ahead of the time
    // limit. One that already holds costs no frame, and one that comes true in the last frame
    // still counts.
    for (const double end = Time::RealNow() + limit; !holds(); Frame()) {
        if (Time::RealNow() > end) throw DriveError(fmt::format("waited {} s for {}: {}", limit, what, State().dump()));
    }
}

void Driver::Tap(const std::string& button, Vec2 share) {
    for (const double end = Time::RealNow() + kButtonPatience;; Frame()) {
        // An idle UI is required first, as a button on a moving panel could be elsewhere by the
        // time it is touched. The reason is worked out anew each frame, so the error names the
        // latest one.
        const std::string obstacle = IsIdle() ? Obstacle(button, share) : "the UI stays busy";
        if (obstacle.empty()) break;
        if (Time::RealNow() > end)
            throw DriveError(fmt::format("cannot tap {}, {}: {}", button, obstacle, State().dump()));
    }
    // No frame has run since Obstacle found the button clear, so the control still exists and the
    // point is still good.
    const Vec2 point = UiQuery::ScreenPoint(*UiQuery::FindControl(button), share);
    Input::FingerDown(kTappingFinger, point);
    // Down and up are both queued before the one frame that follows, which makes this a short tap
    // and not a hold.
    Input::FingerUp(kTappingFinger, point);
    Frame();
}

Ref<UiButton> Driver::ButtonOf(const std::string& control) {
    const Control& found = ControlNamed(control);
    // The check comes first because Instance() would create an empty manager if the game were not
    // up yet.
    return IsGameUp() ? GUIManager::Instance().*found.button : nullptr;
}

void Driver::Hold(const std::string& control, bool held) {
    const int finger = ControlNamed(control).finger;
    const Ref<UiButton> button = ButtonOf(control);
    // Comparing the object, not just the name, matters when the button has been replaced, for
    // example by a new race: the old finger is then lifted and put down on the new button.
    if (held && button && held_.contains(control) && held_[control] == &button->Object()) return;
    // Lifts the finger only if it was down, so releasing a control that is not held does nothing,
    // even when its button is gone.
    if (held_.erase(control)) Input::FingerUp(finger, Vec2(0));
    if (!held) return;
    if (!button) throw DriveError(fmt::format("the control {} is not on the screen", control));

    const Vec2 point = UiQuery::ScreenPoint(button->Object());
    Input::FingerDown(finger, point);
    // A finger that missed, because the control is blocked or still sliding in, lands again at the next hold.
    held_[control] = UiQuery::IsInputOn() ? UiQuery::TargetAt(point) : nullptr;
}

bool Driver::IsGameUp() {
    return std::ranges::any_of(Scenes::Roots(), [](const SceneObject* root) { return root->Find<GameManager>(); });
}

bool Driver::HasText(const std::string& part) const {
    return std::ranges::any_of(UiQuery::VisibleTexts(), [&](const auto& text) { return text.find(part) != text.npos; });
}

bool Driver::HasButton(const std::string& name) const {
    return static_cast<bool>(UiQuery::FindControl(name));
}

// A full-screen ad freezes the game's own tweens, and its buttons do not wait for them.
bool Driver::IsIdle() const {
    return UiQuery::IsInputOn() && (HasButton("CloseAd") || Tweens::CountMoving(kBusyTweenId) == 0);
}

std::string Driver::Status() const {
    return std::string(ToString(IsGameUp() ? GameManager::Instance().gameStatus : GAMESTATUS::None));
}

nlohmann::json Driver::State() const {
    // Without a game or a bike the ride's figures are reported as 0, so a dump works on any
    // screen, also inside the error messages of Until and Tap.
    const Ref<BikeController> bike = IsGameUp() ? LevelManager::Instance().currentBikeController : nullptr;
    std::vector<std::string> buttons;
    for (const auto& control : UiQuery::VisibleControls()) buttons.push_back(control->name);
    return {{"scene", Scenes::ActiveName()},
            {"status", Status()},
            {"coins", GameDatas::Coin()},
            {"diamonds", GameDatas::Diamond()},
            {"energy", GameDatas::Energy()},
            {"levelTime", IsGameUp() ? LevelManager::Instance().levelTime : 0},
            {"progress", bike ? bike->PlayerPosOnSpline() : 0},
            {"speed", bike ? glm::length(bike->body->Velocity()) : 0},
            {"texts", UiQuery::VisibleTexts()},
            {"buttons", buttons}};
}

void Driver::Minimise(double secondsAway) {
    Engine::SetFocused(false);
    Engine::SetPaused(true);
    // With the fingers forgotten, the next Hold presses again instead of returning early. The tick
    // below bypasses Frame, so onFrame is not raised for the time away.
    held_.clear();
    Engine::Tick(secondsAway);  // the wall clock takes all of it, the game one frame's worth
    Engine::SetPaused(false);
    Engine::SetFocused(true);
}

void Driver::Restart(double secondsAway) {
    Engine::Quit();
    // Quit runs outside Frame, so failures during it have to be checked here.
    if (Engine::FailureCount() > 0) throw DriveError("a callback or routine failed");
    // The time is read as an argument, before StartEngine destroys the engine whose clock supplies
    // it.
    StartEngine(Time::Wall() + secondsAway);
}

void Driver::Kill() {
    StartEngine(Time::Wall());
}

void Driver::Launch() {
    // A driver that has not run a frame yet is already fresh, and keeps its engine and the values
    // stored in it.
    if (launched_) Restart();
    const auto isLoading = [] { return Scenes::ActiveName() == "Loading"; };
    // The age gate may not come up at all, so either sign ends the wait.
    Until("the age gate or the game", [&] { return isLoading() || HasButton("YearEarlier"); });
    if (!isLoading()) {
        // At once, as an impatient player does, before the gate's rectangle and interstitial are under way.
        Tap("YearEarlier");
        Tap("YearConfirm");
    }
    Until("the scene Loading", isLoading);
}

void Driver::SkipOpening() {
    Launch();
    GameManager& game = GameManager::Instance();
    // Launch has reached "Loading", so the manager exists. Its routines are stopped before the
    // wait below, or they would run on during that second.
    game.StopAllRoutines();
    GameDatas::SetFirstTimePlaying("true");
    Wait(1);  // a panel that is still arriving cannot be closed
    PopupManager::Instance().ClosePopup(POPUP::WariningPopup);
}

void Driver::Level(const std::string& scene, const std::string& bike) {
    // Looked up first, so an unknown scene fails before the game is started.
    const auto level = std::ranges::find(Campaign(), scene, &CampaignLevel::scene);
    if (level == Campaign().end()) throw DriveError("there is no level " + scene);
    SkipOpening();
    GameManager::Instance().DestroyOpeningGUI();
    GameDatas::SetCurrentBike(bike);

    // No panel is visited on this path, so the choice of level is filled in by hand. It has to be
    // complete before SpawnLevel. A level at place 3 of its theme sets the highest map to 4.
    GUIManager& hub = GUIManager::Instance();
    hub.currentTheme = level->theme;
    hub.currentPickLevelOfTheme = PlaceInTheme(*level);
    hub.currentHightestMapOfTheme = hub.currentPickLevelOfTheme + 1;
    hub.LevelLength = static_cast<int>(LevelsOf(level->theme).size());
    hub.currentLevelName = scene;
    hub.currenLevelTextName = fmt::format("\"{}\"", level->title);
    LevelManager::Instance().SpawnLevel(2, true, true);
    Until(
        "the race to start", [this] { return Status() == "Playing"; }, 30);
}

void Driver::Home() {
    SkipOpening();
    GameManager::Instance().LoadHome();
    Until(
        "the main panel", [this] { return Scenes::ActiveName() == "Home"; }, 30);
    Wait(2);
}
