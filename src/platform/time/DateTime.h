#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A date and time as the device's clock shows it, with no time zone. The default is the smallest there is.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    std::int64_t ticks = 0;  ///< 100 ns since the start of the year 1

    /// The run's wall clock, in local time.
    static DateTime Now();
    /// Reads "12/31/2026 23:59:00", "2026-12-31 23:59:00" (also with a T), a date alone, or a time alone (today).
    static std::optional<DateTime> Parse(std::string_view text);

    /// `pattern` is strftime's.
    std::string ToString(const char* pattern = "%m/%d/%Y %H:%M:%S") const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;
};
