/*
 * Runs a drive script line by line. `RunLine` takes the first word as the command, looks it up in
 * `kCommands` and hands the same `Words` to the handler, which takes its arguments from the left.
 * What the handler leaves over is an error, so each one has to read its whole line. Any standard
 * exception ends the script and is passed on with the line's number and text.
 */
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/Driver.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"

namespace {

/// The words of one line, taken from the left.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    // Skips blanks first, so trailing spaces count as the end.
    bool AtEnd() { return (stream_ >> std::ws).eof(); }
    std::string Word() { return Next<std::string>("a word"); }
    double Number() { return Next<double>("a number"); }
    // Braces fix the order of evaluation from left to right, so x, y and z are read as written;
    // the arguments of an ordinary call would not promise that.
    Vec3 Point() { return {Number(), Number(), Number()}; }
    // Leading blanks are dropped by `AtEnd()`, while inner and trailing ones stay, so names and
    // texts may hold spaces.
    std::string Rest() {
        std::string rest;
        if (AtEnd() || !std::getline(stream_, rest)) throw DriveError("expected more");
        return rest;
    }

private:
    template <class T>
    T Next(const char* what) {
        T value{};
        if (!(stream_ >> value)) throw DriveError(fmt::format("expected {}", what));
        return value;
    }

    std::istringstream stream_;
};

/// `[no] scene NAME`, `status NAME`, `text TEXT`, `button NAME`, `progress SHARE`, or a field of the state and its
/// value.
std::function<bool()> ReadCondition(Driver& game, Words& words) {
    // The words are read once, here, and the returned function can then be called over and over
    // without touching the line. It keeps a reference to `game` but copies of the values.
    const std::string kind = words.Word();
    if (kind == "no") return std::not_fn(ReadCondition(game, words));
    if (kind == "progress") return [&game, least = words.Number()] { return game.State()["progress"] >= least; };
    const std::string value = words.Rest();
    if (kind == "scene") return [value] { return Scenes::ActiveName() == value; };
    if (kind == "status") return [&game, value] { return game.Status() == value; };
    if (kind == "text") return [&game, value] { return game.HasText(value); };
    if (kind == "button") return [&game, value] { return game.HasButton(value); };
    // An unknown name fails while the line is read, instead of leaving `until` to wait for
    // something that cannot come.
    if (!game.State().contains(kind)) throw DriveError("there is no condition " + kind);
    // Compares JSON text, so a string field has to be written with its quotes, and a whole number
    // 3 matches `3` but not `3.0`.
    return [&game, kind, value] { return game.State()[kind].dump() == value; };
}

void Expect(Driver& game, Words& words) {
    // Tested once and at once, whereas `until` hands the same kind of condition to
    // `Driver::Until`.
    if (!ReadCondition(game, words)()) throw DriveError("it does not hold: " + game.State().dump());
}

void Level(Driver& game, Words& words) {
    const std::string scene = words.Word();
    game.Level(scene, words.AtEnd() ? "Bike_01" : words.Word());
}

/// `[SHARE | METRESm] [HINT]`
void Ride(Driver& game, Words& words) {
    const std::string goal = words.AtEnd() ? "1" : words.Word();
    // Reading stops at the first character that is no part of a number, so `150m` gives 150 and
    // the `m` is looked at below.
    const float number = Words(goal).Number();
    std::vector<RideHint> hints = HintsFor(Scenes::ActiveName());
    // Hints on the line add to the scene's own and do not replace them. The goal has to be given
    // first, as in `ride 1 stop 40 2`; `TestRider` sorts the lot by position.
    if (!words.AtEnd()) std::ranges::copy(ParseHints(words.Rest()), std::back_inserter(hints));
    // A goal in metres needs the bike to exist already, because `ShareAt` is worked out before
    // `Driver::Ride` waits for the race.
    game.Ride(std::move(hints), goal.ends_with('m') ? game.ShareAt(number) : number);
}

void Photo(Driver& game, Words& words) {
    const std::string file = words.Word();
    game.Photo(file, {words.Point(), words.Point(), static_cast<float>(words.Number())});
}

void Film(Driver& game, Words& words) {
    const std::string file = words.Word();
    game.Film(file, words.Number());
}

void Slide(Driver& game, Words& words) {
    const std::string slider = words.Word();
    // The script gives the first coordinate alone; the second stays at 0.5.
    game.Tap(slider, Vec2(words.Number(), 0.5f));
}

void PressKey(Driver&, Words& words) {
    const auto key = Parse<Key>(words.Word());
    if (!key) throw DriveError("there is no such key");
    const std::string state = words.Word();
    if (state != "down" && state != "up") throw DriveError("expected down or up");
    Input::SetKey(*key, state == "down");
}

void SetPreference(Driver&, Words& words) {
    const std::string key = words.Word(), value = words.Rest();
    // With exceptions off, text that is not JSON gives a discarded value, which is neither kind of
    // number. So `3` is stored as an int, `3.0` as a float, and `abc` or `true` as a string.
    const auto number = nlohmann::json::parse(value, nullptr, false);
    if (number.is_number_integer()) return Prefs::SetInt(key, number);
    if (number.is_number_float()) return Prefs::SetFloat(key, number);
    Prefs::SetString(key, value);
}

void WriteServices(Driver&, Words& words) {
    if (!(std::ofstream(Engine::DataPath("services.json")) << words.Rest())) throw DriveError("cannot write the file");
}

const std::map<std::string, void (*)(Driver&, Words&)> kCommands = {
    {"wait", [](Driver& game, Words& words) { game.Wait(words.Number()); }},
    {"until", [](Driver& game, Words& words) { game.Until("that", ReadCondition(game, words)); }},
    {"expect", Expect},
    {"tap", [](Driver& game, Words& words) { game.Tap(words.Rest()); }},
    {"slide", Slide},
    {"hold", [](Driver& game, Words& words) { game.Hold(words.Word(), true); }},
    {"release", [](Driver& game, Words& words) { game.Hold(words.Word(), false); }},
    {"key", PressKey},
    {"launch", [](Driver& game, Words&) { game.Launch(); }},
    {"home", [](Driver& game, Words&) { game.Home(); }},
    {"level", Level},
    {"ride", Ride},
    {"monkey", [](Driver& game, Words& words) { game.Monkey(words.Number()); }},
    {"minimise", [](Driver& game, Words& words) { game.Minimise(words.Number()); }},
    {"restart", [](Driver& game, Words& words) { game.Restart(words.AtEnd() ? 0 : words.Number()); }},
    {"pref", SetPreference},
    {"services", WriteServices},
    {"shot", [](Driver& game, Words& words) { game.Shot(words.Rest()); }},
    {"photo", Photo},
    {"film", Film},
    {"dump", [](Driver& game, Words&) { std::cout << "STATE " << game.State() << std::endl; }},
};

void RunLine(Driver& game, const std::string& line) {
    Words words(line);
    if (words.AtEnd()) return;
    const std::string name = words.Word();
    // A '#' marks a remark only at the start of a line; further on it belongs to the arguments.
    if (name.starts_with('#')) return;
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw DriveError("there is no such command");
    command->second(game, words);
    // Checked after the command has run, since only the handler knows how many words it takes; its
    // effects have happened by then.
    if (!words.AtEnd()) throw DriveError("there is more on the line than the command takes");
}

}  // namespace

void Driver::Run(const std::string& script) {
    std::istringstream lines(script);
    int number = 1;
    // The count goes up in the loop header, so blank lines and remarks are numbered too.
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            RunLine(*this, line);
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
    }
}
