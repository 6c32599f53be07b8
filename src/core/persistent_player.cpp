/*
 * Works out the player's figures from the stores: level, garage value, car count and play time.
 * The results go into this component's fields, and some of them into the player record too. Saving
 * the kits goes through the ledger as one deal, while loading them asks each kit inventory
 * directly.
 */
#include "core/persistent_player.h"

namespace holeshot {

int PersistentPlayer::CalculateLevel() {
    const std::vector<int64_t>& totals = playerData.levelAlgo.totalXpArray;
    // Needs the totals in ascending order. With totals 100 and 300 and an experience of 100, next
    // points at 300, so 200 are missing and the level is 1. Past the last total nothing is missing
    // and the level equals the number of totals.
    const auto next = std::ranges::upper_bound(totals, GetPlayer().Experience);
    xpToNextLevel = next == totals.end() ? 0 : *next - GetPlayer().Experience;
    return static_cast<int>(next - totals.begin());
}

int PersistentPlayer::CalculateGarageValue() {
    // Summed in 64 bits, so that many costly items cannot overflow before SaturatingAdd brings the
    // sum down to an int.
    int64_t value = 0;
    // An empty slot counts as the none entry, which costs nothing.
    const auto add = [&](const auto& catalogue, int id) {
        if (id >= 0) value += catalogue[id].Value();
    };
    for (const auto& slot : warehouse.GetSlots()) add(catalogues.vehicles, slot.vehicle.Id);
    for (const auto& slot : boltOnInventory.GetSlots()) add(catalogues.boltOns, slot.item.Id);
    for (const auto& slot : engineInventory.GetSlots()) add(catalogues.engines, slot.item.Id);
    return garageValue = SaturatingAdd(0, value);
}

void PersistentPlayer::CountCars() { GetPlayer().TotalCarsOwned = carsOwned = warehouse.UsedSlotCount(); }

void PersistentPlayer::CountPlayTime() {
    constexpr int Player::*kCounters[] = {&Player::TimeSpentGarage, &Player::TimeSpentCruising,
                                          &Player::TimeSpentRacing, &Player::TimeSpentLivery, &Player::TimeSpentMeet};
    // The play type is the index, so the table must keep the order of the PlayType enumerators.
    int& seconds = GetPlayer().*kCounters[static_cast<int>(playType)];
    seconds = SaturatingAdd(seconds, 1);
}

void PersistentPlayer::SaveAllCarKitInventories() {
    Deal deal("Saved the kits");
    for (const auto& slot : warehouse.GetSlots()) {
        if (slot.vehicle.Id >= 0) deal.Touches(*catalogues.vehicles[slot.vehicle.Id].kitInventory);
    }
    ledger.Run(std::move(deal));
}

void PersistentPlayer::LoadAllCarsKitInventories() {
    for (const auto& slot : warehouse.GetSlots()) {
        if (slot.vehicle.Id >= 0) catalogues.vehicles[slot.vehicle.Id].kitInventory->Load();
    }
}

void PersistentPlayer::OnFrame() {
    if (playTimeCounter < 1) {
        playTimeCounter += FrameTime();
    } else {
        CountPlayTime();
        playTimeCounter = 0;
    }
}

StatusSink PersistentPlayer::StatusLines() const {
    // Captures the label reference instead of this, because a save or load may go on reporting
    // after the scene has ended.
    return [label = txt_asyncInfo](const std::string& line) {
        if (label) label->SetText(line);
    };
}

Task<bool> ShowWhileWritten(Component& screen, Task<bool> commit, std::function<void()> show, Event<>& onFailed) {
    static_cast<void>(screen);
    // Called again after a failed write, so show must read the current values each time rather
    // than keep those of the first call.
    show();
    const bool written = co_await commit;
    if (!written) {
        show();
        onFailed();
    }
    co_return written;
}

}  // namespace holeshot
