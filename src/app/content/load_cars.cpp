/*
 * Builds the catalogue of car models, each from two files: a hand-kept entry under content and a
 * model.json beside the car's drawn assets. LoadCars goes through the entries in number order and
 * passes each to the readers for listing, stock parts, performance and tune, then hands the drawn
 * file to ReadDrawn. The stock parts are given by name or id, so the part catalogues have to be
 * full by then. Kits belong to a single model and are numbered within it.
 */
#include <climits>

#include "app/content/content_reader.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "stores/stores.h"

namespace holeshot {
namespace {

/// Marks a kit whose entry gives no id, which then takes its position.
constexpr int kUnnumbered = INT_MIN;

void ReadKit(const Entry& entry, KitObject& into) {
    ReadPartInfo(entry, into);
    // Read leaves a missing field untouched, so this mark survives only when the entry gives no
    // id. ReadDrawn then replaces it.
    into.data.Id = kUnnumbered;
    entry.Read("Id", into.data.Id);
    READ_CHOICE(kitSlot, "None", "FrontBumper", "RearBumper", "SideSkirt", "FrontFender", "RearFender", "Hood", "Roof",
                "Trunk", "Mirror", "FrontLight", "RearLight", "SpoilerSecondary");
    READ(diffuse);
    READ(normal);
    READ(mask);
    READ(emission);
    READ(cut);
    READ(rearExhaustOverride);
    READ(offset);
}

/// An id that has to name an entry of the catalogue.
void ReadId(const Entry& entry, const std::string& field, int& id, const auto& catalogue) {
    entry.Read(field, id);
    // Ids count from 0: in a catalogue of 12, id 11 passes and 12 fails.
    if (id >= catalogue.Count()) entry.node[field].Fail("lies outside its catalogue");
}

/// What the asset tool worked out from the drawing.
void ReadDrawn(const Entry& entry, VehicleObject& into) {
    REQUIRE(icon);
    REQUIRE(diffuse);
    REQUIRE(normal);
    REQUIRE(mask);
    READ(emission);
    READ(wheelWellDiffuse);
    READ(cage);
    READ(frontWheelSize);
    READ(rearWheelSize);
    READ(baseOffset);
    READ(wheelSpacingFrontRear);
    READ(seatOffset);
    READ(engineOffset);
    READ(spoilerOffset);
    READ(exhaustTipOffset);
    READ(intercoolerOffset);
    READ(neonOffset);
    READ(spoilerTypeIndex);
    READ(skirtOverlapFender);
    entry.reader.ReadItems(entry.node["kits"], into.kitDatabase.objects, ReadKit);
    for (int position = 0; KitObject & kit : into.kitDatabase.objects) {
        // The position counts numbered kits as well: three kits with no id, id 7 and no id end up
        // as 0, 7 and 2. An id left out therefore depends on the kit's place in the list, and
        // reordering the list changes it.
        if (kit.data.Id == kUnnumbered) kit.data.Id = position;
        ++position;
    }
    for (const KitFitting& fitting : kKitFittings) {
        // Has to follow the kits, because their number is the limit. A fitting's name forms the
        // field's name, "stock" + name + "ID", and its member pointer says where the id goes.
        ReadId(entry, std::string("stock") + fitting.name + "ID", into.*fitting.stockId, into.kitDatabase);
    }
}

void ReadListing(const Entry& entry, VehicleObject& into) {
    // Spelled out because the name lies in data, while REQUIRE reads a key and a member of the
    // same name.
    entry.Require("Name", into.data.Name);
    READ_CHOICE(vehicleRegion, "None", "USA", "Germany", "Japan", "Italy", "UK", "France", "Sweden");
    READ_CHOICE(vehicleType, "None", "Hatchback", "Saloon", "Estate", "Pickup", "Van", "Roadster", "Coupe", "Muscle",
                "Supercar");
    READ(rarity);
    READ(canBuy);
    READ(canSell);
    READ(storeListed);
    READ(priceCash);
    READ(priceGold);
    READ(rewardedVehicle);
    READ(brandId);
}

void ReadStockParts(const Entry& entry, VehicleObject& into) {
    REQUIRE(stockPaints);
    READ(stockLiveries);
    REQUIRE(stockRims);
    READ(stockRimColorA);
    READ(stockRimColorB);
    REQUIRE(stockTireDesign);
    REQUIRE(stockCaliper);
    REQUIRE(stockDisk);
    READ(stockIntercooler);
    READ(stockTintColor);
    READ(stockBulbFrontColor);
    READ(stockBulbRearColor);
    // REQUIRE only makes sure that the field is there; an empty list would get past it.
    if (into.stockPaints.empty()) entry.node["stockPaints"].Fail("needs at least one paint");
    if (into.stockRims.empty()) entry.node["stockRims"].Fail("needs at least one rim");

    const Catalogues& all = entry.reader.catalogues;
    ReadId(entry, "stockWindowTintID", into.stockWindowTintID, all.windowTints);
    ReadId(entry, "stockSpoilerID", into.stockSpoilerID, all.spoilers);
    ReadId(entry, "stockExhaustTipID", into.stockExhaustTipID, all.exhaustTips);
    ReadId(entry, "stockSeatID", into.stockSeatID, all.boltOns);
    ReadId(entry, "stockSteeringWheelID", into.stockSteeringWheelID, all.boltOns);
    ReadId(entry, "stockRollcageID", into.stockRollcageID, all.boltOns);
}

void ReadPerformance(const Entry& entry, VehicleObject& into) {
    REQUIRE(emitterTemplate);
    // Checked at load, so that a misspelt event stops the start with the file and field named, not
    // later when the car is to be heard.
    if (!entry.reader.engine.GetAudio().HasEvent(into.emitterTemplate))
        entry.node["emitterTemplate"].Fail("is not a sound");
    READ(stockEngineObject);
    // Comes after the engine is known and before the figures below are read, so that a figure
    // written in the entry replaces one set here. Moved further down, it could overwrite what the
    // entry says.
    into.SetEngineStats();
    READ(stockHpCurve);
    READ(stockEngineLayout);
    READ(stockDisplacement);
    READ(stockCylinders);
    READ(stockEnginePower);
    READ(stockEngineWeight);
    READ(stockMaxRPM);
    READ(stage);
    READ(stockBoostCurve);
    READ(stockBoostMultiplier);
    READ(stockShiftSpeed);
    READ(stockVehicleWeight);
    READ(stockVehicleGrip);
    READ(BALANCE_WeightMultiplier);
}

void ReadTune(const Entry& entry, VehicleObject& into) {
    READ(stockTirePressure);
    READ(stockFrontSuspensionHeight);
    READ(stockRearSuspensionHeight);
    READ(stockSuspensionStiffness);
    READ(stockNosPressure);
    READ(stockBalance);
    READ(stockDistribution);
    READ(stockGearRatios);
    READ(stockFinalDrive);
    if (into.stockGearRatios.empty()) entry.node["stockGearRatios"].Fail("needs at least one gear");
}

}  // namespace

void LoadCars(const ContentReader& reader) {
    VehicleDatabase& models = reader.catalogues.vehicles;
    const std::string folder = reader.engine.ContentPath("cars");
    // The files have to come in the order of their numbers. With three models read, the next name
    // must begin with "03_"; a second "02_" or a "04_" stops the load.
    for (const std::string& file : ListFiles(folder, ".json")) {
        // Saves refer to models by number, so none may be left out or given twice.
        if (!file.starts_with(fmt::format("{:02}_", models.Count()))) {
            throw ContentError(fmt::format("{}/{}: the next model's number is {:02}", folder, file, models.Count()));
        }
        // The reference is good for this round only, since the next emplace_back may move the
        // models. For the same reason no pointer to a model may be taken before the loop is done.
        VehicleObject& model = models.objects.emplace_back();
        reader.ReadObject("cars/" + file, [&](const Entry& entry) {
            ReadListing(entry, model);
            ReadStockParts(entry, model);
            ReadPerformance(entry, model);
            ReadTune(entry, model);
            // Nothing here uses this field, but left unasked for it would be rejected as unknown.
            entry.node["art"].Skip();
        });
        // The entry's file name without its ending is the folder's name: "03_x.json" leads to
        // assets/cars/03_x/model.json.
        const std::string drawing =
            reader.engine.options.gameFolder + "/assets/cars/" + file.substr(0, file.rfind('.'));
        // Loaded directly and not through ReadObject, so fields that ReadDrawn does not ask for
        // are let pass in this file.
        ReadDrawn({reader, DataNode::Load(drawing + "/model.json")}, model);
    }
    if (!models.Find(kStarterModel)) throw ContentError(folder + ": the starter car is missing");
    // ReadCatalogue does this for catalogues held in one file; the models come from many, so it is
    // done here once all are in.
    models.UpdateID();
}

}  // namespace holeshot
