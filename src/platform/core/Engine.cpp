/*
 * Drives one run of the app frame by frame. The constructor makes the `Run` that holds hooks,
 * posted work and flags; `Tick` advances the clock and calls hooks, scene updates and waiting
 * routines in a fixed order; the destructor empties the run and frees it. The static methods reach
 * that state through `TheRun`, which throws while no `Engine` exists.
 */
#include "platform/core/Engine.h"

#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

namespace {

struct Run {
    EngineOptions options;
    std::array<std::deque<Action>, static_cast<int>(Phase::Count)> hooks;
    std::vector<Action> cleanUps;
    // Guards `posted` alone, the one queue that other threads may add to.
    std::mutex postedMutex;
    std::vector<Action> posted;
    std::multimap<double, Action> postedForLater;
    int failures = 0;
    bool focused = true, paused = false, hasQuit = false, shuttingDown = false;
};

std::unique_ptr<Run> current;

Run& TheRun() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

// Goes by index and reads the size anew each time, so a hook may add another to its own phase:
// that one runs in the same pass. The deque keeps the running hook in place as it grows.
void RunHooks(Phase phase) {
    const auto& hooks = TheRun().hooks[static_cast<int>(phase)];
    for (std::size_t i = 0; i < hooks.size(); ++i) Engine::Guard("a system", hooks[i]);
}

// Moves the delayed work that has come due behind the work already posted, earliest first, then
// hands over the whole queue. The lock is released before the caller runs anything, so a callback
// may post again without a deadlock; its work waits for the next frame.
std::vector<Action> TakePosted() {
    Run& run = TheRun();
    const std::lock_guard lock(run.postedMutex);
    auto& later = run.postedForLater;
    while (!later.empty() && later.begin()->first <= PerRun<Clock>().realNow + Clock::kTolerance) {
        run.posted.push_back(std::move(later.extract(later.begin()).mapped()));
    }
    return std::exchange(run.posted, {});
}

void RunFixedSteps(Clock& clock) {
    while (clock.TakeStep()) {
        clock.inFixedStep = true;
        RunHooks(Phase::BeforeStep);
        World::Get().RunFixedUpdates();
        // Counted before the hooks, so that the systems that simulate see a number that includes
        // this step.
        ++clock.simulatedSteps;
        RunHooks(Phase::Simulate);
        PerRun<Scheduler>().ResumeDue(Wait::For::FixedStep);
        clock.inFixedStep = false;
    }
}

}  // namespace

Engine::Engine(EngineOptions options) {
    if (current) throw std::logic_error("an engine is running already");
    current = std::make_unique<Run>();
    current->options = std::move(options);
    std::error_code leftToTheFirstWrite;
    // With an error code passed in, a folder that can't be made doesn't throw here.
    std::filesystem::create_directories(current->options.dataDir, leftToTheFirstWrite);
    // Made first so that they go last: the other systems may use them as they end.
    PerRun<Clock>();
    PerRun<World>();
    PerRun<Scheduler>();
}

Engine::~Engine() {
    current->shuttingDown = true;
    PerRun<Scheduler>().Clear();
    World::Get().Clear();
    current->postedForLater.clear();
    // Drops the queued callbacks without running them, while the systems they may refer to still
    // exist.
    TakePosted();
    // Each clean-up leaves the list before it runs, because it may register another through
    // `AtEnd`, for instance by the first use of a `PerRun`. The loop then picks that one up next.
    while (!current->cleanUps.empty()) {
        const Action cleanUp = std::move(current->cleanUps.back());
        current->cleanUps.pop_back();
        cleanUp();
    }
    current.reset();
}

void Engine::Tick(double elapsed) {
    World& world = World::Get();
    Clock& clock = PerRun<Clock>();
    clock.BeginFrame(elapsed);
    RunHooks(Phase::Input);
    for (const Action& work : TakePosted()) Guard("a queued callback", work);
    world.RunStarts();
    RunFixedSteps(clock);
    RunHooks(Phase::AfterSteps);
    world.RunFrameUpdates();
    PerRun<Scheduler>().ResumeDue(Wait::For::GameTime);
    RunHooks(Phase::Tweens);
    world.RunLateUpdates();
    for (const Phase phase : {Phase::Cameras, Phase::Layout, Phase::Audio, Phase::Draw}) RunHooks(phase);
    PerRun<Scheduler>().ResumeDue(Wait::For::EndOfFrame);
    world.Sweep();
    RunHooks(Phase::EndOfFrame);
}

void Engine::SetFocused(bool focused) {
    // `exchange` stores the new state before anyone hears of it, and a call that changes nothing
    // ends here.
    if (std::exchange(TheRun().focused, focused) == focused) return;
    World::Get().Broadcast("OnAppFocus", [focused](Component& component) { component.OnAppFocus(focused); });
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(TheRun().paused, paused) == paused) return;
    World::Get().Broadcast("OnAppPause", [paused](Component& component) { component.OnAppPause(paused); });
    if (paused) RunHooks(Phase::Pause);
}

void Engine::Quit() {
    // The flag is set first, so a listener that calls `Quit` again doesn't start a second round.
    // An app already paused or out of focus isn't told so twice.
    if (std::exchange(TheRun().hasQuit, true)) return;
    SetFocused(false);
    SetPaused(true);
    World::Get().Broadcast("OnAppQuit", [](Component& component) { component.OnAppQuit(); });
    RunHooks(Phase::Quit);
}

const EngineOptions& Engine::Options() {
    return TheRun().options;
}

std::string Engine::AssetPath(const std::string& relative) {
    // Looked up once, through Linux's link to the running executable. The trailing slash lets
    // `relative` be appended as plain text.
    static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/";
    return folder + relative;
}

std::string Engine::DataPath(const std::string& file) {
    return std::filesystem::path(Options().dataDir) / file;
}

void Engine::Hook(Phase phase, Action work) {
    TheRun().hooks[static_cast<int>(phase)].push_back(std::move(work));
}

void Engine::Post(Action work) {
    const std::lock_guard lock(TheRun().postedMutex);
    TheRun().posted.push_back(std::move(work));
}

void Engine::PostAfter(double realSeconds, Action work) {
    TheRun().postedForLater.emplace(PerRun<Clock>().realNow + realSeconds, std::move(work));
}

void Engine::ReportFailure(const char* what, const std::exception& error) {
    ++TheRun().failures;
    Log::Error("Failure in {}: {}", what, error.what());
}

int Engine::FailureCount() {
    return TheRun().failures;
}

bool Engine::IsShuttingDown() {
    // Answers without `TheRun`, which would throw when there is no run.
    return !current || current->shuttingDown;
}

void Engine::AtEnd(Action cleanUp) {
    TheRun().cleanUps.push_back(std::move(cleanUp));
}
