#pragma once

#include "platform/time/DateTime.h"

namespace DateTimeConverter {

/// The smallest date for a text that is none.
inline DateTime ToDateTime(std::string_view time) {
    return DateTime::Parse(time).value_or(DateTime());
}

/// The time left, as "04:59" or "01:04:59", without whole days; empty once it is over.
inline std::string ToCountDown(DateTime pointTime) {
    const DateTime left{pointTime.ticks - DateTime::Now().ticks};
    if (left.ticks <= 0) return "";
    return left.ToString(left.ToString("%H") == "00" ? "%M:%S" : "%H:%M:%S");
}

}  // namespace DateTimeConverter
