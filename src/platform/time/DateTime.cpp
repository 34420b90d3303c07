/*
 * Converts between ticks and calendar fields by way of Unix seconds. The fields pass through the
 * UTC functions gmtime_r and timegm, so no time zone shifts them; only Now applies the local
 * offset.
 */
#include "platform/time/DateTime.h"

#include <cmath>
#include <ctime>

#include "platform/time/Time.h"

namespace {

constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;

std::tm ToFields(DateTime time) {
    const std::time_t seconds = time.ticks / DateTime::kTicksPerSecond - kSecondsBefore1970;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

/// Nothing for a day that does not exist, such as 30 February.
std::optional<DateTime> FromFields(std::tm fields) {
    const int day = fields.tm_mday;
    // timegm normalises the fields it is given: 30 February 2026 comes back as 2 March, and the
    // changed day gives it away.
    const std::int64_t seconds = timegm(&fields) + kSecondsBefore1970;
    if (seconds < 0 || fields.tm_mday != day) return std::nullopt;
    return DateTime{seconds * DateTime::kTicksPerSecond};
}

}  // namespace

DateTime DateTime::Now() {
    const double wall = Time::Wall();
    const auto seconds = static_cast<std::time_t>(wall);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Whole seconds are multiplied as integers, since a double cannot hold that many ticks
    // exactly; only the fraction goes through AddSeconds.
    return DateTime{(kSecondsBefore1970 + seconds + local.tm_gmtoff) * kTicksPerSecond}.AddSeconds(wall - seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string terminated(text);
    std::tm today = ToFields(Now());
    today.tm_hour = today.tm_min = today.tm_sec = 0;
    for (const char* pattern : {"%m/%d/%Y %T", "%F %T", "%FT%T", "%m/%d/%Y", "%F", "%T", "%R"}) {
        // Each pattern starts from fresh fields, as a failed one may have filled some in. Fields
        // that a pattern lacks keep today's date or midnight.
        std::tm fields = today;
        const char* end = strptime(terminated.c_str(), pattern, &fields);
        if (end == terminated.c_str() + terminated.size()) return FromFields(fields);
    }
    return std::nullopt;
}

std::string DateTime::ToString(const char* pattern) const {
    const std::tm fields = ToFields(*this);
    char text[128];
    // strftime returns 0 when the text and its terminator exceed the buffer, which gives an empty
    // string.
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

DateTime DateTime::AddSeconds(double seconds) const {
    return {ticks + std::llround(seconds * kTicksPerSecond)};
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}
