/*
 * Turns race results into stars and text, and keeps levels, badges, times and stars as separate
 * preference entries keyed by theme name. Best times are stored as text and parsed on every read,
 * so RecordTime and BestTime must agree on the format. Recording a time does not touch the stars,
 * which callers set themselves.
 */
#include "economy/Progress.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>

#include "platform/storage/Prefs.h"

namespace Progress {
namespace {

std::string HighestLevelKey(LEVELTHEME theme) {
    return fmt::format("{}ThemeHighestLevel", ToString(theme));
}

// Without a number the key is the theme's own, so a theme's badge and its levels' badges do not
// clash.
std::string NewKey(LEVELTHEME theme, std::optional<int> number) {
    return fmt::format("{}{}UnlockRecently", ToString(theme), number ? std::to_string(*number) : "");
}

std::string BestTimeKey(LEVELTHEME theme, int position) {
    return fmt::format("BestTimeLevel{}{}", ToString(theme), position);
}

std::string StarKey(LEVELTHEME theme, int number) {
    return fmt::format("Star{}_{}", ToString(theme), number);
}

constexpr int kMillisecondsAnHour = 3'600'000;

}  // namespace

// Anything below three gives 70. StarsFor never asks for one star, which has no limit.
int SecondsToBeat(int stars) {
    return stars >= 3 ? 50 : 70;
}

// Tries the hardest limit first, and the limit itself is too slow: 49,999 ms earns three stars,
// 50,000 two and 70,000 one.
int StarsFor(int milliseconds) {
    for (int stars = kMaxStars; stars > 1; --stars) {
        if (milliseconds < SecondsToBeat(stars) * 1000) return stars;
    }
    return 1;
}

// 65,420 ms gives "01:05:42". Minutes wrap at 60, so whole hours are dropped; RecordTime writes
// them in front.
std::string RaceTimeText(int milliseconds) {
    return fmt::format("{:02}:{:02}:{:02}", milliseconds / 60'000 % 60, milliseconds / 1000 % 60,
                       milliseconds / 10 % 100);
}

std::string DisplayName(LEVELTHEME theme) {
    // The order must follow the enumerators of LEVELTHEME. A value past the last name makes at()
    // throw.
    constexpr std::array names{"Gas Station", "Snowy Moutain", "Lova Port", "Wally Village", "Dead Valley"};
    return names.at(static_cast<std::size_t>(theme));
}

int HighestLevel(LEVELTHEME theme) {
    return Prefs::GetInt(HighestLevelKey(theme));
}

void SetHighestLevel(LEVELTHEME theme, int number) {
    Prefs::SetInt(HighestLevelKey(theme), number);
}

void SetNew(bool isNew, LEVELTHEME theme, std::optional<int> number) {
    Prefs::SetString(NewKey(theme, number), isNew ? "true" : "false");
}

// Clears the flag as it reads it, so a second call returns false until SetNew sets it again.
bool TakeNew(LEVELTHEME theme, std::optional<int> number) {
    const bool isNew = Prefs::GetString(NewKey(theme, number)) == "true";
    if (isNew) SetNew(false, theme, number);
    return isNew;
}

std::optional<int> BestTime(LEVELTHEME theme, int position) {
    const std::string text = Prefs::GetString(BestTimeKey(theme, position));
    int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
    char excess = 0;
    // Exactly four conversions must succeed: a fifth means trailing characters, and fewer means
    // missing or broken text. The search for '-' is needed because %2d also accepts a sign.
    if (std::sscanf(text.c_str(), "%2d:%2d:%2d:%2d%c", &hours, &minutes, &seconds, &hundredths, &excess) != 4 ||
        text.find('-') != std::string::npos) {
        return std::nullopt;
    }
    // "00:01:05:42" gives 65,420.
    return hours * kMillisecondsAnHour + (minutes * 60 + seconds) * 1000 + hundredths * 10;
}

void RecordTime(LEVELTHEME theme, int position, int milliseconds) {
    // An equal time is not rewritten. A stored time that cannot be read counts as none, so the new
    // one replaces it.
    if (const std::optional<int> best = BestTime(theme, position); best && *best <= milliseconds) return;
    Prefs::SetString(BestTimeKey(theme, position),
                     fmt::format("{:02}:{}", milliseconds / kMillisecondsAnHour, RaceTimeText(milliseconds)));
}

int Stars(LEVELTHEME theme, int number) {
    return Prefs::GetInt(StarKey(theme, number));
}

void SetStars(LEVELTHEME theme, int number, int stars) {
    Prefs::SetInt(StarKey(theme, number), stars);
}

int StarTotal(LEVELTHEME theme) {
    int total = 0;
    for (int number = 1; number <= kRatedLevels; ++number) total += Stars(theme, number);
    return total;
}

}  // namespace Progress
