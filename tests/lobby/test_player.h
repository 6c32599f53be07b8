#pragma once

#include <gmock/gmock.h>
#include <sstream>

#include "engine/base/temp_folder.h"
#include "playtest/script.h"

namespace holeshot {

/// Gets a new player past the screen that asks for a name.
inline const std::string kNewPlayer = R"(
    until "New driver"
    tap Name
    type Kei
    tap Accept
    wait 1
)";

/// A whole game in this process, played by the lines of a playtest script.
class TestPlayer {
public:
    /// The defaults keep it on ports of its own.
    explicit TestPlayer(const std::string& scene, const std::string& lobbyUrl = "http://127.0.0.1:0",
                        const Address& meet = {})
        : session({.game = {.engine = {.dataFolder = folder.Path()},
                            .scene = scene,
                            .lobbyUrl = lobbyUrl,
                            .meetAddress = meet}}) {
        Play(kNewPlayer);
    }

    /// A line that fails throws, which fails the test.
    void Play(const std::string& lines) {
        std::istringstream stream(lines);
        script.Run(stream, "test");
    }

    Engine& GetEngine() { return session.GetEngine(); }

    template <class T>
    T& Find() {
        return *GetEngine().scenes.FindComponent<T>();
    }

    template <class T>
    T Finish(Task<T> task) {
        GetEngine().network.Drain();
        return task.Result();
    }

    TempFolder folder;
    playtest::Session session;

private:
    playtest::Script script{session};
};

}  // namespace holeshot
