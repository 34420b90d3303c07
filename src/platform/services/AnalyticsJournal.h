#pragma once

#include <string_view>

#include "platform/services/Analytics.h"

/// analytics.jsonl: one record a line, as {"kind", "name", "parameters", "time"}.
/// A full journal becomes analytics.old.jsonl, so the two together stay about twice the limit at most.
namespace AnalyticsJournal {

inline constexpr std::size_t kSizeLimit = 1 << 20;

/// `kind` is "event", "property" or "attribution". A failure is logged, once in a run.
void Write(std::string_view kind, const std::string& name, const AnalyticsParameters& parameters);

}  // namespace AnalyticsJournal
