#pragma once

#include <fmt/core.h>
#include <sstream>

#include "support/game_test.h"

namespace holeshot {

/// The script that takes a new player through the main menu's button to `place`.
inline std::string GoTo(const std::string& place) {
    return fmt::format("include \"{}/journeys/new_player.play\" \n tap \"{}\" \n wait 0.5", ProgramFolder(), place);
}

/// A whole game in this process that can be pointed at another, played by the lines of a playtest script.
class TestPlayer {
public:
    /// The defaults keep it on ports of its own.
    explicit TestPlayer(const std::string& place, const std::string& lobbyUrl = kOwnLobby, const Address& meet = {})
        : session({.game = {.engine = {.dataFolder = folder.Path()},

                            .lobbyUrl = lobbyUrl,
                            .meetAddress = meet}}) {
        Play(GoTo(place));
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
