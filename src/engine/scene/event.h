#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/ref.h"

namespace holeshot {

/// Handlers that are called in the order in which they were added.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// For a handler that lives as long as the event does.
    void Listen(Handler handler) { listeners.push_back({std::move(handler), std::nullopt}); }

    /// Calls a method, or a function, for as long as `owner` lives. Either may leave out the event's arguments.
    template <std::derived_from<Tracked> Owner, class Call>
    void Listen(Owner& owner, Call call) {
        const auto handler = [target = &owner, call]([[maybe_unused]] Args... args) {
            if constexpr (!std::is_member_function_pointer_v<Call>) {
                Invoke(call, args...);
            } else if constexpr (std::is_invocable_v<Call, Owner*, Args...>) {
                (target->*call)(args...);
            } else {
                (target->*call)();
            }
            static_cast<void>(target);
        };
        listeners.push_back({handler, owner.Life()});
    }

    void Clear() { listeners.clear(); }

    void operator()(Args... args) {
        std::erase_if(listeners, IsGone);
        // A copy, because a handler may add or remove listeners.
        for (const Listener& listener : std::vector(listeners)) {
            if (!IsGone(listener)) listener.handler(args...);
        }
    }

private:
    struct Listener {
        Handler handler;
        std::optional<std::weak_ptr<void>> owner;
    };

    static bool IsGone(const Listener& listener) { return listener.owner && listener.owner->expired(); }

    template <class Call>
    static void Invoke(const Call& call, [[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<Call, Args...>) {
            call(args...);
        } else {
            call();
        }
    }

    std::vector<Listener> listeners;
};

}  // namespace holeshot
