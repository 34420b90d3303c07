/*
 * Sends each log line to standard error or to a sink set by `Redirect`, with one mutex keeping
 * lines from different threads apart.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace {

std::mutex mutex;
std::function<void(Log::Level, std::string_view)> redirected;

}  // namespace

void Log::Write(Level level, std::string_view text) {
    const std::lock_guard lock(mutex);
    // The sink runs under the lock, so it must not log or redirect itself.
    if (redirected) return redirected(level, text);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

void Log::Redirect(std::function<void(Level, std::string_view)> sink) {
    const std::lock_guard lock(mutex);
    redirected = std::move(sink);
}
