/*
 * Fills the part catalogues, one file for each kind of part. Load reads a file in two steps per
 * entry: ReadPartInfo takes the fields that parts share, such as name, prices and rarity, and the
 * ReadOwnFields overload for that kind takes the rest. A new kind needs its own overload and a
 * call in LoadParts. Since READ uses the member's name as the key, renaming a member also changes
 * what the file must say.
 */
#include "app/content/content_reader.h"

namespace holeshot {
namespace {

// Shared by paints and window tints, which both pass themselves as a Finish and then read what is
// their own.
void ReadFinish(const Entry& entry, Finish& into) {
    READ(highlight);
    READ(paintContrast);
    READ(colorHigh);
    READ(colorLow);
    READ(pearlOn);
    READ(pearlColor);
    READ(pearlEffect);
}

void ReadOwnFields(const Entry& entry, EngineObject& into) {
    READ(displacement);
    READ(cylinders);
    READ(layout);
    READ(hpCurve);
    READ(maxRPM);
    READ(enginePower);
    READ(engineWeight);
    READ(stage);
}

void ReadOwnFields(const Entry& entry, InductionObject& into) {
    // The names follow the order of the enumeration, so "Supercharger", third in the list, stands
    // for 2. The same holds for the other choices here: a name put in the middle shifts those
    // after it.
    READ_CHOICE(inductionType, "SingleTurbo", "TwinTurbo", "Supercharger", "Electric");
    READ(boostCurve);
    READ(inductionBoost);
    READ(power);
    READ(weight);
    READ(stage);
}

void ReadOwnFields(const Entry& entry, BoltOnObject& into) {
    READ_CHOICE(boltOnSlot, "None", "Intake", "BrakeDisk", "Caliper", "Nitrous", "Piston", "Headers", "Clutch",
                "Intercooler", "Ecu", "Suspension", "Drivetrain", "Exhaust", "Weight", "Tires", "Seats", "Rollcage",
                "Steering");
    READ(diffuse);
    READ(normal);
    READ(mask);
    READ(spriteColor);
    READ(offset);
    READ(power);
    READ(altStat);
    READ(weight);
    READ(stage);
}

void ReadOwnFields(const Entry& entry, WindowTintObject& into) {
    // A tint is a Finish with an opacity, so its colours are written just as a paint's are.
    ReadFinish(entry, into);
    READ(tintOpacity);
}

void ReadOwnFields(const Entry& entry, PaintObject& into) {
    ReadFinish(entry, into);
    READ_CHOICE(paintType, "Gloss", "Matte", "Metallic", "Pearl", "Chrome", "Custom");
    READ(recoatColor);
    READ(recoatStrength);
    READ(paintGloss);
    READ(paintMetal);
}

void ReadOwnFields(const Entry& entry, TireDesignObject& into) {
    READ(tireRadius);
    READ(tireDiffuse);
    READ(tireNormal);
    READ(tireDecal);
    READ(tireAO);
    READ(tireColor);
}

void ReadOwnFields(const Entry& entry, SpoilerObject& into) {
    READ_CHOICE(spoilerType, "Trunk", "Chassis");
    READ(diffuse);
    READ(normal);
    READ(mask);
    READ(emission);
}

void ReadOwnFields(const Entry& entry, RimObject& into) {
    READ(spokeADiffuse);
    READ(spokeANormal);
    READ(spokeADecal);
    READ(spokeBDiffuse);
    READ(spokeBNormal);
    READ(spokeBDecal);
    READ(lipDiffuse);
    READ(lipNormal);
    READ(lipDecal);
    READ(spokeCountA);
    READ(spokeCountB);
    READ(stockColorA);
    READ(stockColorB);
    READ(defaultRimSize);
    READ(rimMaskSize);
    READ(concaveAmount);
}

void ReadOwnFields(const Entry& entry, NeonObject& into) {
    READ_CHOICE(neonType, "Static", "Pulse", "Animated", "Sequence");
    READ_CHOICE(position, "Front", "Rear", "Middle");
    READ(texture);
    READ(colors);
    READ(intensity);
    READ(animationSpeed);
}

void ReadOwnFields(const Entry& entry, LiveryObject& into) {
    READ(liveryDiffuse);
    READ(liveryGloss);
}

void ReadOwnFields(const Entry& entry, ExhaustTipObject& into) {
    READ_CHOICE(exhaustType, "Rear", "Front", "Side", "Hood", "Trunk");
    READ(diffuse);
    READ(normal);
    READ(power);
    READ(altStat);
    READ(weight);
    READ(stage);
}

void ReadOwnFields(const Entry& entry, AccessoryObject& into) {
    READ_CHOICE(accessorySlot, "Front", "Rear", "Roof", "FrontTint", "RearTint", "FrontBulb", "RearBulb");
    READ(diffuse);
    READ(normal);
    READ(mask);
    READ(emission);
    READ(cut);
    READ(itemColor);
    READ(offset);
}

// Flames have nothing beyond the shared fields, but Load calls ReadOwnFields for whatever
// definition it is given and would not compile for them without this.
void ReadOwnFields(const Entry&, FlameObject&) {}

template <class Definition>
void Load(const ContentReader& reader, const char* file, Database<Definition>& catalogue) {
    // ReadCatalogue adds the "catalogues/" folder to the file's name, insists on an entry 0 and
    // settles the ids, so an entry's place in the file is its id and new parts belong at the end.
    reader.ReadCatalogue(file, catalogue, [](const Entry& entry, Definition& into) {
        ReadPartInfo(entry, into);
        // The type of `into` picks the overload. A field that neither this nor ReadPartInfo asks
        // for is reported as an error.
        ReadOwnFields(entry, into);
    });
}

}  // namespace

// Stands outside the unnamed namespace because the kits of a car are read with it too.
void ReadPartInfo(const Entry& entry, PartInfo& into) {
    REQUIRE(partName);
    READ(icon);
    READ(stockItem);
    READ(canBuy);
    READ(canSell);
    READ(priceCash);
    READ(priceGold);
    READ(rarity);
    // Zero is allowed. The error points to the price at fault, and to priceCash if both are: cash
    // 100 and gold -1 names priceGold, cash -5 and gold -1 names priceCash.
    if (into.priceCash < 0 || into.priceGold < 0)
        entry.node[into.priceCash < 0 ? "priceCash" : "priceGold"].Fail("must not be negative");
}

// Has to run before whatever names a part, such as a car's stock rims or a crate's prize. Each
// catalogue is filled once, so pointers taken into it afterwards hold.
void LoadParts(const ContentReader& reader) {
    Catalogues& all = reader.catalogues;
    Load(reader, "engines.json", all.engines);
    Load(reader, "induction.json", all.induction);
    Load(reader, "bolt_ons.json", all.boltOns);
    Load(reader, "window_tints.json", all.windowTints);
    Load(reader, "paints.json", all.paints);
    Load(reader, "tires.json", all.tireDesigns);
    Load(reader, "spoilers.json", all.spoilers);
    Load(reader, "rims.json", all.rims);
    Load(reader, "neons.json", all.neons);
    Load(reader, "liveries.json", all.liveries);
    Load(reader, "exhaust_tips.json", all.exhaustTips);
    Load(reader, "accessories.json", all.accessories);
    Load(reader, "flames.json", all.flames);
}

}  // namespace holeshot
