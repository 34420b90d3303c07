/*
 * Turns hint text into `RideHint` values, one a line, with `kForms` saying which numbers follow
 * each word. The file for a scene goes through the same parser as a hint typed in a script.
 */
#include "drive/RideHints.h"

#include <fstream>
#include <sstream>

#include "drive/Driver.h"

namespace {

using enum RideHint::Kind;

const struct Form {
    std::string_view word;
    RideHint::Kind kind;
    bool hasEnd, hasValue;
} kForms[] = {{"limit", Limit, true, true},  {"stop", Stop, false, true},      {"pass", LetPass, true, false},
              {"await", Await, true, false}, {"flip", BackFlip, false, false}, {"frontflip", FrontFlip, false, false}};

}  // namespace

std::vector<RideHint> ParseHints(const std::string& text) {
    std::vector<RideHint> hints;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Without a '#', `find` gives `npos` and the whole line is kept; a line that is blank or
        // all remark yields no word and is skipped.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        if (!(words >> word)) continue;
        const Form* const form = std::ranges::find(kForms, word, &Form::word);
        if (form == std::end(kForms)) throw DriveError("there is no such hint: " + line);

        RideHint& hint = hints.emplace_back(form->kind);
        words >> hint.at;
        if (form->hasEnd) words >> hint.end;
        if (form->hasValue) words >> hint.value;
        // The first test catches a missing or malformed number, the second anything left over:
        // `stop 40 2` passes, `stop 40` and `stop 40 2 7` both throw.
        if (!words || words >> word) throw DriveError("this hint has the wrong numbers: " + line);
    }
    return hints;
}

std::vector<RideHint> HintsFor(const std::string& scene) {
    std::ostringstream text;
    text << std::ifstream(ZORV_HINTS_DIR "/" + scene + ".txt").rdbuf();
    return ParseHints(text.str());
}
