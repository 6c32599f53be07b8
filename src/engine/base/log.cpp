/*
 * Passes a log line to the console and then to the registered listeners, all under one mutex that
 * also guards the list of listeners. A destroyed LogListener is therefore never called. A handler
 * must not log, or create or destroy a LogListener, because the mutex is not recursive.
 */
#include "engine/base/log.h"

#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <vector>

namespace holeshot {
namespace {

struct LogState {
    LogState() {
        console.set_pattern("%H:%M:%S.%e %^%l%$ %v");
        console.set_level(spdlog::level::warn);
    }

    std::mutex mutex;
    spdlog::logger console{"holeshot", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::vector<const LogListener::Handler*> listeners;
};

LogState& State() {
    // Built on first use, so that logging works even while other static objects are being
    // constructed.
    static LogState state;
    return state;
}

spdlog::level::level_enum ToConsoleLevel(LogLevel level) {
    // Indexed by LogLevel, so the order must match its members: Warning is 1 and gives warn.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                     spdlog::level::off};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    const std::lock_guard lock(State().mutex);
    State().console.log(ToConsoleLevel(level), line);
    for (const auto* listener : State().listeners) (*listener)(level, line);
}

void SetConsoleLogLevel(LogLevel level) { State().console.set_level(ToConsoleLevel(level)); }

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
    const std::lock_guard lock(State().mutex);
    // The list keeps the address of the member, which is valid because a LogListener cannot be
    // copied or moved.
    State().listeners.push_back(&this->handler);
}

LogListener::~LogListener() {
    const std::lock_guard lock(State().mutex);
    std::erase(State().listeners, &handler);
}

}  // namespace holeshot
