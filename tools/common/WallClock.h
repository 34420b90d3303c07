#pragma once

/// Where the virtual wall clock of a test or script starts, in seconds since 1970.
inline constexpr double kFirstWallClock = 1'780'000'000;
