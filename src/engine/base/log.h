#pragma once

#include <fmt/core.h>
#include <functional>
#include <string_view>

namespace holeshot {

enum class LogLevel { Info, Warning, Error, Silent };

/// Safe on any thread.
void WriteLog(LogLevel level, std::string_view line);

/// Lines below this level stay off the console. Listeners still hear them.
void SetConsoleLogLevel(LogLevel level);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Handler handler;
};

}  // namespace holeshot
