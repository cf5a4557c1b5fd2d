/*
 * Passes lines to a sink when one is set and to standard error otherwise, and keeps the keys
 * already seen so that Once warns a single time for each until Reset.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <set>

namespace wm {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
std::set<std::string, std::less<>>& SeenKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}
}  // namespace

void Log::Write(Level level, std::string_view message) {
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

void Log::Once(std::string_view key, std::string_view message) {
    if (SeenKeys().contains(key)) return;
    SeenKeys().emplace(key);
    Write(Level::Warning, message);
}

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Log::Reset() { SeenKeys().clear(); }

}  // namespace wm
