#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Math.h"

struct EngineOptions {
    std::string appId = "app";
    std::string dataDir;  ///< the player's files
    Vec2i screenSize{1280, 720};
    std::uint64_t seed = 1;
    /// Seconds since 1970 at which a virtual wall clock starts. Without it the machine's clock is read.
    std::optional<double> wallClockStart;
    /// Whether to open the sound device. Without it sounds still keep their time, unheard.
    bool playSound = false;
};

/// The places in a frame where the platform's systems work, in the order they come.
enum class Phase {
    Input,       ///< then: queued callbacks, scene loads, first runs
    BeforeStep,  ///< then: the components' fixed updates. This and the next repeat for each fixed step
    Simulate,    ///< then: routines that wait for a step
    AfterSteps,  ///< then: frame updates, routines
    Tweens,      ///< then: late updates
    Cameras,
    Layout,
    Audio,
    Draw,  ///< then: end-of-frame routines, destruction
    EndOfFrame,
    Pause,  ///< when the app is paused, after the components have heard of it: no frames come until it resumes
    Quit,   ///< once, after the components have heard of it
    Count
};

/// One run of the app, from start to quit. There is one at a time, and all the run's state goes with it, so a test
/// restarts the game by making another.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    /// Tears the run down without a word to the game, as a killed process would. Call `Quit` first to leave properly.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame, `elapsed` real seconds after the last.
    static void Tick(double elapsed);

    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    /// Tells the game of focus loss, pause and quit, in that order.
    static void Quit();

    static const EngineOptions& Options();
    /// The folder "assets" beside the executable, joined with `relative`.
    static std::string AssetPath(const std::string& relative);
    /// The player's folder, joined with `file`.
    static std::string DataPath(const std::string& file);

    /// Calls `work` in that phase of every frame of this run.
    static void Hook(Phase phase, Action work);
    /// Queues `work` for the start of the next frame, in order. Any thread may call this.
    static void Post(Action work);
    /// Queues `work` for the start of the first frame that is `realSeconds` away. Game thread only.
    static void PostAfter(double realSeconds, Action work);

    /// Runs `work`; an exception ends only that, and is logged and counted.
    template <class F>
    static void Guard(const char* what, F&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            ReportFailure(what, error);
        }
    }
    static void ReportFailure(const char* what, const std::exception& error);
    /// How many callbacks and routines have failed in this run.
    static int FailureCount();
    /// True while the destructor tears the scene down: components get no more callbacks, only their destructors.
    static bool IsShuttingDown();

    /// Calls `cleanUp` when the run ends, after every scene object has gone, latest first.
    static void AtEnd(Action cleanUp);
};

/// The run's one `T`, made at first use and destroyed when the run ends. Use this in place of any mutable static.
template <class T>
T& PerRun() {
    static T* state = nullptr;
    if (!state) {
        state = new T();
        Engine::AtEnd([] {
            delete state;
            state = nullptr;
        });
    }
    return *state;
}
