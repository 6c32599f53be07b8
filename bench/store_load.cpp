// How long a store's file takes to read as its list grows: it should grow with the list, not with its square.

#include <fmt/core.h>

#include "engine/base/log.h"
#include "measure.h"
#include "persistence/archive.h"
#include "stores/items/item_store.h"

int main() {
    using namespace holeshot;
    SetConsoleLogLevel(LogLevel::Silent);
    for (const int count : {10'000, 20'000, 40'000, 80'000}) {
        Inventory<ItemSlot<RimObject>> rims;
        rims.Slots.resize(count);
        for (int i = 0; i < count; ++i) rims.Slots[i] = {.item = {.Id = 1 + i % 7}, .amount = 1};
        const std::string json = ToJson(rims);
        const double milliseconds = bench::Milliseconds([&] { FromJson<Inventory<ItemSlot<RimObject>>>(json); });
        fmt::print("store_load: {} slots, {:.1f} MB, read in {:.1f} ms\n", count, json.size() / 1e6, milliseconds);
    }
}
