/*
 * Parses the command line, opens the window, plays one run of the game and closes the window
 * again. The order matters: the engine takes its screen size from the open window, the content is
 * registered while the engine exists, and the first scene can load only once it is registered.
 */
#include <chrono>

#include "app/CommandLine.h"
#include "content/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/WindowLoop.h"
#include "platform/render/Display.h"
#include "platform/scene/Scenes.h"

namespace {

std::string DefaultDataDir() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // The XDG standard tells programs to ignore a relative path here, so only an absolute one
    // counts.
    if (data && *data == '/') return fmt::format("{}/{}", data, kAppId);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/{}", home ? home : ".", kAppId);
}

void Play(const std::string& dataDir) {
    const Engine engine(
        {.appId = kAppId,
         .dataDir = dataDir,
         .screenSize = Display::DrawableSize(),
         .seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
         .playSound = true});
    RegisterContent();
    Scenes::LoadNow(Scenes::NameAt(0));
    RunWindowLoop();
}

}  // namespace

int main(int argc, char** argv) {
    WindowOptions window{.title = "Zorv Stunts"};
    std::string dataDir = DefaultDataDir();

    CLI::App app(
        "Zorv Stunts: a motorcycle stunt game. Ride with the arrow keys, W A S D, the mouse or a touch screen.",
        "zorv-stunts");
    app.add_option("--data-dir", dataDir, "Where the player's files are kept")->type_name("DIR")->capture_default_str();
    AddSizeOption(app, window.size);
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    app.set_version_flag("--version", "zorv-stunts " + Device::AppVersion());
    FailInOneLine(app);
    // The macro returns from main for --help, --version and bad options, so no window opens for
    // them.
    CLI11_PARSE(app, argc, argv);

    try {
        Display::OpenWindow(window);
        Play(dataDir);
        Display::Close();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
