/*
 * Builds the computer racers, the police cars and the event series from their JSON lists. Racers
 * and police share ReadBody, which needs the vehicle first because stock parts come from that
 * model. Optional fields follow one pattern: a fallback is assigned, then READ replaces it if the
 * file has the field. Parts are looked up in other catalogues, so the exhaust tips and window
 * tints have to be loaded before LoadRacing runs.
 */
#include "app/content/content_reader.h"

namespace holeshot {
namespace {

/// A kit that is left out is the model's own.
void ReadBody(const Entry& entry, BodyParts& into, const VehicleObject& model) {
    // The key is "kit" followed by the fitting's name. A kit named there is searched by part name
    // among this model's own kits, so a kit of another model is not found.
    for (const KitFitting& fitting : kKitFittings) {
        const auto name = entry.node.Find(std::string("kit") + fitting.name);
        const KitObject* kit = name ? Named(*name, model.kitDatabase.objects, &PartInfo::partName, "kit")
                                    : model.kitDatabase.Find(model.*fitting.stockId);
        // The slot is compared for a kit that the file names; the model's own kit is taken as it
        // stands.
        if (name && kit->kitSlot != fitting.slot) name->Fail("does not fit there");
        into.*fitting.part = kit;
    }
    // The stock tip and tint go in before the READs below, which would otherwise have their
    // choices overwritten.
    into.exhaustTipObject = entry.reader.catalogues.exhaustTips.Find(model.stockExhaustTipID);
    into.windowTintObject = entry.reader.catalogues.windowTints.Find(model.stockWindowTintID);
    REQUIRE(paintObject);
    READ(liveryObject);
    READ(spoilerObject);
    READ(exhaustTipObject);
    READ(windowTintObject);
    READ(acFrontTint);
    READ(acRearTint);
    READ(acFrontBulb);
    READ(acRearBulb);
}

void ReadRacer(const Entry& entry, RacerPresetObject& into) {
    REQUIRE(racerName);
    REQUIRE(vehicleObject);
    // The vehicle must have been read by now, since it is dereferenced here to find the stock
    // parts.
    ReadBody(entry, into, *into.vehicleObject);
    READ(horsepower);
    READ(boostMultiplier);
    READ(boostCurve);
    READ(brakeCaliperObject);
    READ(brakeDiskObject);
    READ(intercoolerObject);
    REQUIRE(frontRimObj);
    REQUIRE(frontDesignTireObject);
    REQUIRE(rimFrontColorA);

    // What is left out is the same as the first colour, and as the front wheel.
    into.rimFrontColorB = into.rimFrontColorA;
    READ(rimFrontColorB);
    // The rear copies wait until rimFrontColorB is final. With only a red rimFrontColorA in the
    // file, all four colours are red; add a blue rimFrontColorB and the rear becomes red and blue
    // too.
    into.rearRimObj = into.frontRimObj;
    into.rearDesignTireObject = into.frontDesignTireObject;
    into.rimRearColorA = into.rimFrontColorA;
    into.rimRearColorB = into.rimFrontColorB;
    READ(rearRimObj);
    READ(rearDesignTireObject);
    READ(rimRearColorA);
    READ(rimRearColorB);
}

// Unlike a racer, a police car has one rim and one tire design, and both rim colours must be
// given, so nothing here falls back to another field.
void ReadPolice(const Entry& entry, PolicePresetObject& into) {
    REQUIRE(vehicleObject);
    ReadBody(entry, into, *into.vehicleObject);
    READ(wantedLevel);
    REQUIRE(rimObject);
    REQUIRE(tireDesignObject);
    REQUIRE(rimColorA);
    REQUIRE(rimColorB);
}

// Only the name is required. A race without a given reward, opponent value or dialog keeps what
// EventObject starts with.
void ReadRace(const Entry& entry, EventObject& into) {
    REQUIRE(name);
    READ_CHOICE(raceType, "Drag1320", "Drag2640", "Drag5280", "MultiCar", "Daily");
    READ(cashReward);
    READ(goldReward);
    READ(keyReward);
    READ(xpReward);
    READ(vehicleReward);
    READ(engineReward);
    READ(opponentHorsepower);
    READ(opponentGrip);
    READ(opponentVehicleIndex);
    READ(playerCarLoan);
    READ(preRaceDialog);
    READ(raceWinDialog);
    READ(raceLoseDialog);
}

void ReadSeries(const Entry& entry, EventSeriesObject& into) {
    REQUIRE(eventName);
    READ(eventDescription);
    READ(eventImage);
    READ(mapPosition);
    READ(singleUse);
    READ(eventCooldown);
    READ(reqMinRating);
    READ(achievementReward);
    READ(vehicleReward);
    READ(engineReward);
    // The races are nested in the series entry and go through ReadRace one by one. An empty list
    // is refused afterwards, so code that uses a series can count on a first race.
    entry.reader.ReadItems(entry.node["events"], into.events, ReadRace);
    if (into.events.empty()) entry.node["events"].Fail("needs at least one race");
}

}  // namespace

void LoadRacing(const ContentReader& reader) {
    Catalogues& all = reader.catalogues;
    reader.ReadList("catalogues/racers.json", all.racers.racerObjects, ReadRacer);
    // An empty list of racers stops the loading, whereas an empty police list is accepted.
    if (all.racers.racerObjects.empty())
        throw ContentError(reader.engine.ContentPath("catalogues/racers.json") + ": is empty");
    reader.ReadList("catalogues/police.json", all.police.policeObjects, ReadPolice);
    reader.ReadCatalogue("series.json", all.series, ReadSeries);
}

}  // namespace holeshot
