// The figures that docs/architecture.md sets goals for, measured on the real levels as the test rider plays them.
// Each is taken in a new process with a real window, so that none gains from what an earlier one has modelled.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <numeric>

#include "common/TempDir.h"
#include "content/levels/Campaign.h"
#include "drive/Driver.h"
#include "framework/GUIManager.h"
#include "gameplay/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr double kMebibyte = 1024 * 1024;
/// A race is long, and neighbouring frames cost the same.
constexpr int kDrawEvery = 10;

/// By name. The one named `kTime` is the benchmark's time.
using Figures = std::map<std::string, double>;
constexpr const char* kTime = "ms";

/// The script that leads to each screen.
const std::map<std::string, std::string> kScreens{
    {"Home", "home"},
    {"Garage", "home\ntap Garage"},
    {"Store", "home\ntap Store"},
    {"Themes", "home\ntap LetsRace"},
    {"Finish", "level Level_GasStation_02\nride\nwait 3"},
};

/// A clock that all processes share.
double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double MsOf(const Action& work) {
    const double start = NowMs();
    work();
    return NowMs() - start;
}

double MsToShow() {
    return MsOf([] {
        Renderer::DrawFrame();
        Display::Swap();
    });
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * (values.size() - 1)));
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

/// Shows every so many frames while the game is played.
Figures Shown(Driver& driver, int every, const Action& play) {
    MsToShow();
    std::vector<double> frames, triangles;
    driver.onFrame = [&](double seconds) {
        if (Time::Frame() % every != 0) return;
        frames.push_back(seconds * 1000 + MsToShow());
        triangles.push_back(Renderer::Stats().triangles);
    };
    play();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {{kTime, Percentile(frames, 0.5)},
            {"median_fps", 1000 / Percentile(frames, 0.5)},
            {"p95_fps", 1000 / Percentile(frames, 0.95)},
            {"slowest_ms", Percentile(frames, 1)},
            {"triangles", Mean(triangles)},
            {"peak_MiB", usage.ru_maxrss * 1024 / kMebibyte}};
}

Figures Size(Driver&, const std::string&) {
    namespace fs = std::filesystem;
    std::uintmax_t bytes = fs::file_size(Engine::AssetPath("../zorv-stunts"));
    for (const auto& file : fs::recursive_directory_iterator(Engine::AssetPath(""))) {
        if (file.is_regular_file()) bytes += file.file_size();
    }
    return {{"MiB", bytes / kMebibyte}};
}

Figures FirstPicture(Driver& driver, const std::string& processStart) {
    driver.Frame();
    MsToShow();
    return {{kTime, NowMs() - std::stod(processStart)}};
}

Figures RaceFrame(Driver& driver, const std::string& scene) {
    driver.Level(scene);
    std::vector<double> frames;
    driver.onFrame = [&](double seconds) { frames.push_back(seconds * 1000); };
    driver.Ride();
    return {{kTime, Mean(frames)}, {"p99_ms", Percentile(frames, 0.99)}};
}

/// From the request on the main panel until the level's first picture, with its bike, has been shown.
Figures Load(Driver& driver, const std::string& scene) {
    driver.Home();
    MsToShow();
    LevelManager& levels = LevelManager::Instance();
    GUIManager::Instance().currentLevelName = scene;
    const double building = MsOf([&] {
        levels.SpawnLevel(2, true, true);
        driver.Until("the bike", [&] { return static_cast<bool>(levels.currentBike); });
    });
    return {{kTime, building + MsToShow()}, {"undrawn_ms", building}};
}

Figures Drawn(Driver& driver, const std::string& scene) {
    driver.Level(scene);
    return Shown(driver, kDrawEvery, [&] { driver.Ride(); });
}

/// From the moment at which it starts to arrive.
Figures Menu(Driver& driver, const std::string& screen) {
    driver.Run(kScreens.at(screen));
    return Shown(driver, 2, [&] { driver.Wait(3); });
}

const std::map<std::string, Figures (*)(Driver&, const std::string&)> kMeasures{
    {"Size", Size}, {"FirstPicture", FirstPicture}, {"RaceFrame", RaceFrame}, {"Load", Load}, {"Drawn", Drawn},
    {"Menu", Menu},
};

/// What the processes of `MeasureAlone` do: prints a name and a value on each line.
int PrintFigures(const std::string& measure, const std::string& subject) try {
    Log::Redirect([](Log::Level, std::string_view) {});
    Display::OpenWindow({.title = measure});
    const TempDir dataDir;
    Driver driver({.dataDir = dataDir.Path(), .size = Display::DrawableSize(), .playSound = true});
    for (const auto& [name, value] : kMeasures.at(measure)(driver, subject)) fmt::print("{} {}\n", name, value);
    driver.onFrame = {};
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}

/// A measure that has no subject is told when its process was started.
void MeasureAlone(benchmark::State& state, const std::string& measure, const std::string& subject) {
    const std::string command = fmt::format("exec /proc/{}/exe --alone {} {}", getpid(), measure,
                                            subject.empty() ? std::to_string(NowMs()) : subject);
    FILE* output = popen(command.c_str(), "r");
    if (!output) return state.SkipWithError("cannot start a process");
    char name[32];
    for (double value = 0; std::fscanf(output, "%31s %lf", name, &value) == 2;) {
        if (name == std::string_view(kTime)) {
            state.SetIterationTime(value / 1000);
        } else {
            state.counters[name] = value;
        }
    }
    if (pclose(output) != 0) state.SkipWithError("the process failed");
}

void Add(const std::string& measure, const std::string& subject = {}) {
    const auto run = [=](benchmark::State& state) {
        for (auto _ : state) MeasureAlone(state, measure, subject);
    };
    benchmark::RegisterBenchmark((subject.empty() ? measure : measure + "/" + subject).c_str(), run)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && argv[1] == std::string_view("--alone")) return PrintFigures(argv[2], argv[3]);

    setenv("ALSOFT_DRIVERS", "null", false);  // the sound is mixed as ever, but nobody has to hear it
    Add("Size");
    Add("FirstPicture");
    for (const auto& [screen, script] : kScreens) Add("Menu", screen);
    for (const char* measure : {"RaceFrame", "Load", "Drawn"}) {
        for (const CampaignLevel& level : Campaign()) Add(measure, std::string(level.scene));
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
}
