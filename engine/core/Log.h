#pragma once
// Plain debug lines on standard error; tests can capture them.

#include <functional>
#include <string>
#include <string_view>

namespace wm {

class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view message) { Write(Level::Info, message); }
    static void Warning(std::string_view message) { Write(Level::Warning, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }
    // Logs a warning the first time `key` is seen, so a per-frame fault does not flood the log.
    static void Once(std::string_view key, std::string_view message);

    static void SetSink(Sink sink);
    static void Reset();

private:
    static void Write(Level level, std::string_view message);
};

}  // namespace wm
