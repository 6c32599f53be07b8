/*
 * Wraps the player record in a slot and a container, which a store keeps in one file. Replacing
 * the whole record goes through UpdateData and so runs the slot's hooks, while AddRemoveCash,
 * UseCode and UseAd change the record directly and run none.
 */
#pragma once

#include "persistence/level_algo_data.h"
#include "persistence/player.h"
#include "persistence/store.h"

namespace holeshot {

struct PlayerSlot : UpdateHooks<PlayerSlot> {
    void Serialise(Archive& archive) { SAVED_FIELD(player); }
    void UpdateData(Player record) {
        Update([&] { player = std::move(record); });
    }
    void DeletePlayerData() { UpdateData({}); }

    Player player;
};

struct PlayerContainer {
    void Serialise(Archive& archive) { SAVED_FIELD(Player); }
    void Clear() { Player.DeletePlayerData(); }
    // Unlike Clear, this replaces the slot itself, and with it the hooks set on it.
    void CreateData() { Player = {}; }

    PlayerSlot Player;
};

/// The store of the one player record, which stays at the same address for the whole run.
class PlayerData : public StoreOf<PlayerContainer> {
public:
    PlayerData(DataHandler& codec, const StoreFile& file, const LevelAlgoData& levelAlgo)
        : StoreOf(codec, file), levelAlgo(levelAlgo) {}

    PlayerSlot& DataSlot() { return Container.Player; }
    Player& Record() { return DataSlot().player; }

    void AddRemoveCash(int amount) { Record().Receive({.cash = amount}); }
    /// In seconds.
    int CalculateTotalPlayTime();
    void UseCode(std::string code) { Record().usedC.push_back(std::move(code)); }
    void UseAd(int adIndex, int newCount);

    // Held by reference, so the curve has to outlive the store.
    const LevelAlgoData& levelAlgo;

private:
    // Moves in the record alone: assigning the whole container would overwrite the slot's hooks
    // with the empty ones of the loaded copy.
    void Adopt(PlayerContainer loaded) override { DataSlot().UpdateData(std::move(loaded.Player.player)); }
};

}  // namespace holeshot
