/*
 * Turns a value of a content file into a picture, an enumeration's member or a pointer to a
 * definition read earlier. The type of the field being filled picks the overload, so the functions
 * that read entries need not say how a value is converted. Pointers come from Named, which
 * searches a catalogue by the text in the file and fails at that node if nothing matches. A
 * catalogue therefore has to be filled before anything that names its entries is read.
 */
#include "app/content/content_reader.h"

namespace holeshot {

void ContentReader::Convert(const DataNode& node, TexturePtr& out) const {
    const auto key = node.As<std::string>();
    // Has is asked first so that a mistyped key is reported at its own place in the content file.
    if (!engine.pictures.Has(key)) node.Fail("there is no picture named \"" + key + "\"");
    out = engine.pictures.Get(key);
}

void ContentReader::Convert(const DataNode& node, Rarity& out) const {
    // The names stand in the enumeration's order, since a name's position gives the value: "Rare"
    // is third and becomes 2. A name moved or added here has to move in Rarity too.
    out = node.AsChoice<Rarity>({"Common", "Uncommon", "Rare", "Epic", "Legendary", "Contraband"});
}

void ContentReader::Convert(const DataNode& node, EngineLayout& out) const {
    out = node.AsChoice<EngineLayout>({"None", "Inline", "Boxer", "V", "W", "Rotary", "Electric"});
}

void ContentReader::Convert(const DataNode& node, const EngineObject*& out) const {
    // The pointer leads into the catalogue's own vector, so it holds only as long as that vector
    // is not resized. If two entries share a name, the first is taken.
    out = Named(node, catalogues.engines.objects, &PartInfo::partName, "engine");
}

void ContentReader::Convert(const DataNode& node, const InductionObject*& out) const {
    out = Named(node, catalogues.induction.objects, &PartInfo::partName, "induction part");
}

void ContentReader::Convert(const DataNode& node, const BoltOnObject*& out) const {
    out = Named(node, catalogues.boltOns.objects, &PartInfo::partName, "bolt-on");
}

void ContentReader::Convert(const DataNode& node, const PaintObject*& out) const {
    out = Named(node, catalogues.paints.objects, &PartInfo::partName, "paint");
}

void ContentReader::Convert(const DataNode& node, const LiveryObject*& out) const {
    out = Named(node, catalogues.liveries.objects, &PartInfo::partName, "wrap");
}

void ContentReader::Convert(const DataNode& node, const RimObject*& out) const {
    out = Named(node, catalogues.rims.objects, &PartInfo::partName, "rim");
}

void ContentReader::Convert(const DataNode& node, const TireDesignObject*& out) const {
    out = Named(node, catalogues.tireDesigns.objects, &PartInfo::partName, "tire");
}

void ContentReader::Convert(const DataNode& node, const SpoilerObject*& out) const {
    out = Named(node, catalogues.spoilers.objects, &PartInfo::partName, "spoiler");
}

void ContentReader::Convert(const DataNode& node, const ExhaustTipObject*& out) const {
    out = Named(node, catalogues.exhaustTips.objects, &PartInfo::partName, "exhaust tip");
}

void ContentReader::Convert(const DataNode& node, const WindowTintObject*& out) const {
    out = Named(node, catalogues.windowTints.objects, &PartInfo::partName, "window tint");
}

void ContentReader::Convert(const DataNode& node, const AccessoryObject*& out) const {
    out = Named(node, catalogues.accessories.objects, &PartInfo::partName, "accessory");
}

void ContentReader::Convert(const DataNode& node, const VehicleObject*& out) const {
    // A car's name lies one level down, in data, where a single member pointer cannot reach, hence
    // the function.
    out = Named(
        node, catalogues.vehicles.objects, [](const VehicleObject& model) { return model.data.Name; }, "car");
}

void ContentReader::Convert(const DataNode& node, const RacerPresetObject*& out) const {
    out = Named(node, catalogues.racers.racerObjects, &RacerPresetObject::racerName, "racer");
}

void ContentReader::Convert(const DataNode& node, const AchievementObject*& out) const {
    out = Named(node, catalogues.achievements.objects, &AchievementObject::achievementName, "achievement");
}

void ContentReader::Convert(const DataNode& node, const CharacterObject*& out) const {
    out = Named(node, catalogues.characters, &CharacterObject::characterName, "character");
}

void ContentReader::Convert(const DataNode& node, const DialogGroupObject*& out) const {
    out = Named(node, catalogues.dialogs, &DialogGroupObject::name, "dialog");
}

void ContentReader::Convert(const DataNode& node, CratePrize& out) const {
    // The kind's pointer is put into the prize first and then filled in place through the
    // reference that emplace returns. The kinds are tried in this order, so an entry with both
    // "engine" and "car" gives the engine and leaves "car" unread, which is an error.
    if (const auto name = node.Find("engine")) return Convert(*name, out.emplace<const EngineObject*>());
    if (const auto name = node.Find("induction")) return Convert(*name, out.emplace<const InductionObject*>());
    if (const auto name = node.Find("boltOn")) return Convert(*name, out.emplace<const BoltOnObject*>());
    // Looked up as a required field, so an entry that names none of the four kinds fails here.
    Convert(node["car"], out.emplace<const VehicleObject*>());
}

}  // namespace holeshot
