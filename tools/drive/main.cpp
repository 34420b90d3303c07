/*
 * Turns the command line into driver options, plays the script through one game and reports the
 * outcome as the exit code: 0 only if nothing threw and the engine counted no failures.
 */
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "common/TempDir.h"
#include "drive/Driver.h"
#include "platform/core/Log.h"

namespace {

std::string ReadScript(const std::string& path) {
    std::ifstream file(path);
    // For "-" the file stream goes unused, so its failure to open doesn't matter.
    if (path != "-" && !file) throw DriveError("cannot read " + path);
    return {std::istreambuf_iterator<char>(path == "-" ? std::cin : file), {}};
}

bool Drive(DriverOptions options, const std::string& scriptPath) {
    try {
        // Declared before the game so that it is destroyed after it, also when a script throws;
        // the folder must outlast its user.
        std::optional<TempDir> scratch;
        if (options.dataDir.empty()) options.dataDir = scratch.emplace().Path();
        Driver game(options);
        game.Run(ReadScript(scriptPath));
        Engine::Quit();
        // Read after Quit, so the count includes any failure recorded while quitting.
        return Engine::FailureCount() == 0;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    std::string script;

    CLI::App app("Plays Zorv Stunts from a script, on a virtual clock. docs/driving.md lists the commands.",
                 "zorv-drive");
    app.add_option("--data-dir", options.dataDir, "The player's files; a new temporary folder by default");
    app.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(10, 1000))->capture_default_str();
    AddSizeOption(app, options.size);
    app.add_option("--seed", options.seed, "Of every random number")->capture_default_str();
    app.add_option("SCRIPT", script, "A file, or - for standard input")->required();
    FailInOneLine(app);
    // Returns from main on bad arguments or --help, before any game exists.
    CLI11_PARSE(app, argc, argv);

    return Drive(options, script) ? 0 : 1;
}
