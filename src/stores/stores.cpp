/*
 * Ties each store to its file through one table, builds the stores from it and mends the player's
 * choices. A row names its store by a function that picks the member out of a Stores, so the
 * constructor can look up a file at compile time, while All and Where walk the same rows at run
 * time. The body-kit stores stand outside the table, since their number depends on the catalogue;
 * the constructor makes them after the other stores, and All puts them at the end.
 */
#include "stores/stores.h"

namespace holeshot {

namespace {

// Turns a pointer to member into a plain function, so that stores of different types fit one
// column of the table. Each member gives a function of its own, which is also how FileOf
// recognises a row.
template <auto member>
Store& Of(Stores& stores) {
    return stores.*member;
}

// clang-format off
constexpr StoreRow kTable[] = {
    // store                             file                 token                                   whole  cleared  status lines
    {Of<&Stores::playerData>,            "polydat.json",      "redlines",                             true,  true,  "Saving Player...",                "Loading Player..."},
    {Of<&Stores::warehouse>,             "warrant.json",      "lockup24hour",                         true,  true,  "Saving Warehouse...",             "Loading Warehouse..."},
    {Of<&Stores::engineInventory>,       "enginePhys.json",   "crank8",                               true,  true,  "Saving Engine Storage...",        "Loading Engine Storage..."},
    {Of<&Stores::inductionInventory>,    "duct.json",         "BoostUps",                             true,  true,  "Saving Induction Storage...",     "Loading Induction Storage..."},
    {Of<&Stores::boltOnInventory>,       "lighting.json",     "tightenuntilitgoesloosenow",           true,  true,  "Saving Bolt-Ons Storage...",      "Loading Bolt-Ons Storage..."},
    {Of<&Stores::spoilerInventory>,      "pants.json",        "downforcing",                          true,  true,  "Saving Spoiler Storage...",       "Loading Spoiler Storage..."},
    {Of<&Stores::accessoryInventory>,    "misc.json",         "bulbs12",                              true,  false, "Saving Accessory Storage...",     "Loading Accessory Storage..."},
    {Of<&Stores::exhaustTipInventory>,   "exit.json",         "BurntTipTi",                           true,  false, "Saving Exhaust Tip Storage...",   "Loading Exhaust Tip Storage..."},
    {Of<&Stores::neonInventory>,         "tokyo.json",        "GlowUnderTheSillsAlongTheHarbourRoad", true,  false, "Saving Neon Storage...",          "Loading Neon Storage..."},
    {Of<&Stores::windowTintInventory>,   "wind.json",         "smokedglas5",                          true,  false, "Saving Window Tint Storage...",   "Loading Window Tint Storage..."},
    {Of<&Stores::liveryInventory>,       "wrapper.json",      "stripesandflames",                     true,  false, "Saving Livery Storage...",        "Loading Livery Storage..."},
    {Of<&Stores::customLiveryInventory>, "customlivery.json", "",                                     true,  false, "Saving Custom Livery Storage...", "Loading Custom Livery Storage..."},
    {Of<&Stores::rimInventory>,          "base.json",         "alloy",                                true,  false, "Saving Rim Storage...",           "Loading Rim Storage..."},
    {Of<&Stores::tireDesignInventory>,   "grip.json",         "225451795",                            true,  true,  "Saving Tire Design Storage...",   "Loading Tire Design Storage..."},
    {Of<&Stores::achievementInventory>,  "achiever.json",     "trophiesonshelf",                      true,  true,  "Saving Achievement Storage...",   "Loading Achievement Storage..."},
    {Of<&Stores::progressInventory>,     "eventsV2.json",     "QuarterMileAtOnce",                    true,  true,  "Saving Progress Storage...",      "Loading Progress Storage..."},
    {Of<&Stores::crateInventory>,        "cubes.json",        "crowbars",                             true,  true,  "Saving Crate Storage...",         "Loading Crate Storage..."},
    {Of<&Stores::inbox>,                 "cameras.json",      "post",                                 true,  false},
    // The screens that use these load and save them.
    {Of<&Stores::paintInventory>,        "colors.json",       "wetclearcot",                          false, true},
    {Of<&Stores::flameInventory>,        "ember.json",        "ember",                                false, false},
    {Of<&Stores::settingsData>,          "pitlane42.json",    "pitlane42",                            false, false},
};
// clang-format on

/// The body-kit stores, one for each model, share a token; each file is named by its model.
constexpr const char* kKitToken = "widebod1";

/// Where the table keeps `member`; a store left out of the table does not compile.
template <auto member>
StoreFile FileOf() {
    // Counts rows until the function matches, and stops at the table's length when none does. For
    // &Stores::warehouse, row 0 differs and row 1 matches, so the index is 1 and the file is
    // warrant.json.
    constexpr size_t index = [] {
        size_t at = 0;
        while (at < std::size(kTable) && kTable[at].of != &Of<member>) ++at;
        return at;
    }();
    static_assert(index < std::size(kTable), "every store has its row in the table");
    return {kTable[index].file, kTable[index].token};
}

}  // namespace

std::span<const StoreRow> StoreTable() { return kTable; }

// The pointers lead into this object, so they must not be kept longer than it lives.
std::vector<Store*> Stores::All() {
    std::vector<Store*> all;
    for (const StoreRow& row : kTable) all.push_back(&row.of(*this));
    for (KitInventory& kits : kitInventories) all.push_back(&kits);
    return all;
}

// The argument is a pointer to one of the row's flags: with &StoreRow::cleared the result has
// playerData and warehouse in it, but not settingsData. Kit stores have no row and so are never
// among the result; a caller that needs them must go through All.
std::vector<Store*> Stores::Where(bool StoreRow::*pick) {
    std::vector<Store*> picked;
    for (const StoreRow& row : kTable) {
        if (row.*pick) picked.push_back(&row.of(*this));
    }
    return picked;
}

// Members are built in the order in which the class declares them, whatever the order written
// here. The catalogues are kept by reference and must outlive this object. They come in as
// non-const because the body below writes a kit store's address into each model.
Stores::Stores(DataHandler& codec, Catalogues& all, Random& random, TextureMaker makeTexture)
    : codec(codec),
      catalogues(all),
      playerData(codec, FileOf<&Stores::playerData>(), all.levels),
      settingsData(codec, FileOf<&Stores::settingsData>()),
      warehouse(codec, FileOf<&Stores::warehouse>(), all, random),
      engineInventory(codec, FileOf<&Stores::engineInventory>(), all.engines),
      inductionInventory(codec, FileOf<&Stores::inductionInventory>(), all.induction),
      boltOnInventory(codec, FileOf<&Stores::boltOnInventory>(), all.boltOns),
      spoilerInventory(codec, FileOf<&Stores::spoilerInventory>(), all.spoilers),
      accessoryInventory(codec, FileOf<&Stores::accessoryInventory>(), all.accessories),
      exhaustTipInventory(codec, FileOf<&Stores::exhaustTipInventory>(), all.exhaustTips),
      neonInventory(codec, FileOf<&Stores::neonInventory>(), all.neons),
      paintInventory(codec, FileOf<&Stores::paintInventory>(), all.paints),
      windowTintInventory(codec, FileOf<&Stores::windowTintInventory>(), all.windowTints),
      liveryInventory(codec, FileOf<&Stores::liveryInventory>(), all.liveries),
      customLiveryInventory(codec, FileOf<&Stores::customLiveryInventory>(), random, std::move(makeTexture)),
      rimInventory(codec, FileOf<&Stores::rimInventory>(), all.rims),
      tireDesignInventory(codec, FileOf<&Stores::tireDesignInventory>(), all.tireDesigns),
      flameInventory(codec, FileOf<&Stores::flameInventory>(), all.flames),
      achievementInventory(codec, FileOf<&Stores::achievementInventory>(), all.achievements),
      progressInventory(codec, FileOf<&Stores::progressInventory>(), all.series),
      crateInventory(codec, FileOf<&Stores::crateInventory>(), all.crates),
      inbox(codec, FileOf<&Stores::inbox>(), all) {
    for (VehicleObject& model : all.vehicles.objects) {
        // The name is made from the model's ID and not from its place in the catalogue, so model
        // 14 asks for the name of "Kits 14" even when the models are reordered.
        const StoreFile file{KitInventory::FileNameFor("Kits " + std::to_string(model.data.Id)), kKitToken};
        // The model keeps the address of its store. A deque leaves its elements where they are
        // when one is added at the end; a vector could move them and leave earlier models with
        // dangling pointers.
        model.kitInventory = &kitInventories.emplace_back(codec, file, model.kitDatabase);
    }
    // Comes last because All finds the kit stores only once the loop above has made them.
    for (Store* store : All()) store->TakeAsStart();
}

void Stores::RepairPlayerChoices() {
    // Done before the choices are mended, so that an empty warehouse has a car by the time the
    // current slot is checked.
    if (warehouse.UsedSlotCount() == 0) {
        const VehicleObject& starter = catalogues.vehicles[kStarterModel];
        warehouse.AddRemoveItem(starter, NewCar(starter, kStarterName), /*isReward=*/true);
    }
    Player& player = playerData.Record();
    player.CurrentVehicleInventorySlotID = warehouse.OwnedSlotOrFirst(player.CurrentVehicleInventorySlotID);
    // Despite its name, this field is looked up as a series ID in the catalogue, not as an index
    // into the slots of progressInventory.
    if (!catalogues.series.Find(player.CurrentActiveEventSlotID)) player.CurrentActiveEventSlotID = 0;
    // An index for which the livery store has no slot goes back to 0.
    if (!customLiveryInventory.SlotAt(player.CurrentCustomLiverySlotID)) player.CurrentCustomLiverySlotID = 0;
}

}  // namespace holeshot
