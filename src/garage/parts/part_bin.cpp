/*
 * Passes each call through std::visit to the typed store that the bin points at, so that callers
 * can work on a part family by id alone.
 */
#include "garage/parts/part_bin.h"

namespace holeshot {

int PartBin::CatalogueSize() const {
    return std::visit([](auto* typed) { return typed->database.Count(); }, store);
}

const PartInfo& PartBin::Part(int id) const {
    return std::visit([id](auto* typed) -> const PartInfo& { return typed->database[id]; }, store);
}

// A copy, so it stays usable while the store changes.
std::vector<PartBin::Spare> PartBin::Spares() const {
    std::vector<Spare> spares;
    std::visit(
        [&](auto* typed) {
            for (const auto& slot : typed->GetSlots()) {
                if (!slot.IsFree() && slot.amount > 0) spares.push_back({slot.item.Id, slot.amount});
            }
        },
        store);
    return spares;
}

int PartBin::AmountOf(int id) const {
    return std::visit([id](auto* typed) { return typed->AmountOf({id}); }, store);
}

// Const covers the bin's pointer, not the store behind it, which does change.
void PartBin::Add(int id, int amount) const {
    std::visit([=](auto* typed) { typed->AddRemoveItem(typed->database[id].data, amount); }, store);
}

void PartBin::TouchIn(Deal& deal) const {
    std::visit([&](auto* typed) { deal.Touches(*typed); }, store);
}

}  // namespace holeshot
