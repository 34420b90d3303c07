#pragma once

#include <string>
#include <vector>

/// What a player learns of a level by trying it. `at` is metres along the track.
struct RideHint {
    enum class Kind {
        Limit,      ///< no faster than `value` m/s from `at` to `end`
        Stop,       ///< stand at `at` for `value` seconds
        LetPass,    ///< stand at `at` until something has crossed the track before `end`
        Await,      ///< stand at `at` until there is a clear way, with no gap or step, as far as `end`
        BackFlip,   ///< in the first jump after `at`
        FrontFlip,  ///< likewise
    };

    Kind kind;
    float at = 0, end = 0, value = 0;
};

/// One hint a line, as docs/driving.md lists them. Throws `DriveError` for a line that is none.
std::vector<RideHint> ParseHints(const std::string& text);
/// Those in tests/hints/SCENE.txt; none without that file.
std::vector<RideHint> HintsFor(const std::string& scene);
