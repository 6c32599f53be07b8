#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/persistent_player.h"
#include "engine/base/temp_folder.h"
#include "playtest/script.h"

namespace holeshot {

/// A lobby service inside the game, on a port that no other test can be using.
inline const std::string kOwnLobby = "http://127.0.0.1:0";

/// The real game with its real content, on an empty data folder, standing at the title.
class GameTest : public testing::Test {
protected:
    /// Lines of a playtest script. Includes are looked for in tests/journeys.
    void Play(const std::string& lines);
    /// Makes the account Ann, and goes past the tutorial to the main menu.
    void PlayNewPlayer() { Play("include new_player.play"); }

    /// Replaces what is loaded by a scene that holds only a hub, for a player who owns the starter car.
    PersistentPlayer& LoadEmptyScene();
    /// Loads a scene of the game directly, with the stores as they stand.
    void LoadScene(const std::string& name);

    template <class T>
    T Finish(Task<T> task) {
        for (int frame = 0; task.IsRunning() && frame < 6000; ++frame) session.Frames();
        return task.Result();
    }

    // These change with a restart.
    Engine& GetEngine() { return session.GetEngine(); }
    Stores& GetStores() { return session.GetGame().stores; }
    Ledger& GetLedger() { return session.GetGame().ledger; }
    const Catalogues& GetCatalogues() { return GetStores().catalogues; }
    Player& GetPlayer() { return GetStores().playerData.Record(); }
    Vehicle& CurrentCar() {
        return GetStores().warehouse.GetSlots().at(GetPlayer().CurrentVehicleInventorySlotID).vehicle;
    }

    /// The first component of that type in any loaded scene.
    template <class T>
    T& Find() {
        T* found = GetEngine().scenes.FindComponent<T>();
        if (!found) throw std::runtime_error("no scene holds that component");
        return *found;
    }

    TempFolder folder;
    playtest::Session session{
        {.game = {.engine = {.dataFolder = folder.Path()}, .lobbyUrl = kOwnLobby, .meetAddress = {}}}};
    playtest::Script script{session};
};

}  // namespace holeshot
