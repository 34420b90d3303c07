// The figures that docs/architecture.md sets goals for, measured on the real levels as the test rider plays them.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <numeric>

#include "common/TempDir.h"
#include "content/levels/Campaign.h"
#include "drive/Driver.h"
#include "framework/GUIManager.h"
#include "gameplay/LevelManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr const char* kSelf = "/proc/self/exe";
constexpr double kMebibyte = 1024 * 1024;
/// A race is long, and neighbouring frames cost the same.
constexpr int kDrawEvery = 10;

struct Game {
    TempDir dataDir;
    Driver driver{{.dataDir = dataDir.Path()}};
};

double SecondsOf(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Reading the picture back stands for showing it.
double SecondsToDraw() {
    return SecondsOf([] { Renderer::Capture(); });
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * (values.size() - 1)));
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

void RaceFrame(benchmark::State& state, const std::string& scene) {
    Game game;
    game.driver.Level(scene);
    std::vector<double> frames;
    game.driver.onFrame = [&](double seconds) { frames.push_back(seconds); };
    game.driver.Ride();
    state.SetIterationTime(Mean(frames));
    state.counters["p99_ms"] = Percentile(frames, 0.99) * 1000;
}

void Drawn(benchmark::State& state, const std::string& scene) {
    Game game;
    game.driver.Level(scene);
    SecondsToDraw();
    std::vector<double> frames, triangles;
    game.driver.onFrame = [&](double seconds) {
        if (Time::Frame() % kDrawEvery != 0) return;
        frames.push_back(seconds + SecondsToDraw());
        triangles.push_back(Renderer::Stats().triangles);
    };
    game.driver.Ride();
    state.SetIterationTime(Percentile(frames, 0.5));
    state.counters["median_fps"] = 1 / Percentile(frames, 0.5);
    state.counters["p95_fps"] = 1 / Percentile(frames, 0.95);
    state.counters["triangles"] = Mean(triangles);
}

/// From the request until the level's first picture, with its bike, has been drawn.
void Load(benchmark::State& state, const std::string& scene) {
    Game game;
    game.driver.Home();
    SecondsToDraw();
    LevelManager& levels = LevelManager::Instance();
    GUIManager::Instance().currentLevelName = scene;
    const double building = SecondsOf([&] {
        levels.SpawnLevel(2, true, true);
        game.driver.Until("the bike", [&] { return static_cast<bool>(levels.currentBike); });
    });
    state.SetIterationTime(building + SecondsToDraw());
    state.counters["undrawn_ms"] = building * 1000;
}

/// What the processes of `RunAlone` do.
[[noreturn]] void PlayAlone(const std::string& dataDir, const std::string& scene) {
    Driver driver({.dataDir = dataDir});
    if (scene.empty()) {
        driver.Frame();
        SecondsToDraw();
    } else {
        driver.Home();
        SecondsToDraw();
        driver.Level(scene);
        Audio::StartRecording();
        driver.onFrame = [](double) {
            Audio::TakeRecording();
            if (Time::Frame() % (3 * kDrawEvery) == 0) SecondsToDraw();
        };
        driver.Ride();
    }
    _exit(0);
}

/// Plays that race in a new process or, without one, draws the first picture.
void RunAlone(benchmark::State& state, const std::string& scene) {
    const TempDir dataDir;
    rusage usage{};
    int status = 0;
    state.SetIterationTime(SecondsOf([&] {
        const pid_t child = vfork();
        if (child == 0) _exit(execl(kSelf, kSelf, "--alone", dataDir.Path().c_str(), scene.c_str(), nullptr));
        wait4(child, &status, 0, &usage);
    }));
    if (status != 0) throw DriveError("the process failed");
    state.counters["peak_MiB"] = usage.ru_maxrss * 1024 / kMebibyte;
}

void Size(benchmark::State& state, const std::string&) {
    namespace fs = std::filesystem;
    std::uintmax_t bytes = fs::file_size(Engine::AssetPath("../zorv-stunts"));
    for (const auto& file : fs::recursive_directory_iterator(Engine::AssetPath(""))) {
        if (file.is_regular_file()) bytes += file.file_size();
    }
    state.counters["MiB"] = bytes / kMebibyte;
}

void Add(const std::string& name, void (*measure)(benchmark::State&, const std::string&), std::string scene = {}) {
    const auto run = [=](benchmark::State& state) {
        for (auto _ : state) {
            try {
                measure(state, scene);
            } catch (const std::exception& error) {
                state.SkipWithError(error.what());
            }
        }
    };
    benchmark::RegisterBenchmark((scene.empty() ? name : name + "/" + scene).c_str(), run)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    Log::Redirect([](Log::Level, std::string_view) {});
    if (argc == 4 && argv[1] == std::string_view("--alone")) PlayAlone(argv[2], argv[3]);

    // The new processes come first: a child's peak memory starts from its parent's.
    Add("Size", Size);
    Add("FirstPicture", RunAlone);
    for (const CampaignLevel& level : Campaign()) {
        if (level.scene.ends_with("05")) Add("Memory", RunAlone, std::string(level.scene));
    }
    for (const auto& [name, measure] : {std::pair{"RaceFrame", &RaceFrame}, {"Load", &Load}, {"Drawn", &Drawn}}) {
        for (const CampaignLevel& level : Campaign()) Add(name, measure, std::string(level.scene));
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
}
