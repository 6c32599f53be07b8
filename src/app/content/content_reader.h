#pragma once

#include "engine/base/data_node.h"
#include "engine/engine.h"
#include "stores/catalogues.h"

namespace holeshot {

struct Entry;
struct MenuContent;
struct LE_BrushObject;
struct TrafficModel;

/// Turns the values in content files into the game's types: picture keys into textures, names into definitions.
struct ContentReader {
    /// A file that holds one entry. A field that `read` does not ask for is an error.
    template <class Read>
    void ReadObject(const std::string& file, Read read) const;

    /// A file, or a field, that lists entries; `read(entry, into)` fills each.
    template <class T, class Read>
    void ReadList(const std::string& file, std::vector<T>& list, Read read) const;
    template <class T, class Read>
    void ReadItems(const DataNode& node, std::vector<T>& list, Read read) const;

    /// A list that starts with its entry 0, and whose ids are its positions.
    template <class Catalogue, class Read>
    void ReadCatalogue(const std::string& file, Catalogue& catalogue, Read read) const {
        ReadList("catalogues/" + file, catalogue.objects, read);
        if (catalogue.objects.empty())
            throw ContentError(engine.ContentPath("catalogues/" + file) + ": entry 0 is missing");
        catalogue.UpdateID();
    }

    template <class T>
    void Convert(const DataNode& node, T& out) const {
        out = node.As<T>();
    }
    template <class T>
    void Convert(const DataNode& node, std::vector<T>& out) const {
        out.clear();
        for (const DataNode& item : node.Items()) Convert(item, out.emplace_back());
    }
    void Convert(const DataNode& node, TexturePtr& out) const;
    void Convert(const DataNode& node, Rarity& out) const;
    void Convert(const DataNode& node, EngineLayout& out) const;
    void Convert(const DataNode& node, const EngineObject*& out) const;
    void Convert(const DataNode& node, const InductionObject*& out) const;
    void Convert(const DataNode& node, const BoltOnObject*& out) const;
    void Convert(const DataNode& node, const PaintObject*& out) const;
    void Convert(const DataNode& node, const LiveryObject*& out) const;
    void Convert(const DataNode& node, const RimObject*& out) const;
    void Convert(const DataNode& node, const TireDesignObject*& out) const;
    void Convert(const DataNode& node, const SpoilerObject*& out) const;
    void Convert(const DataNode& node, const ExhaustTipObject*& out) const;
    void Convert(const DataNode& node, const WindowTintObject*& out) const;
    void Convert(const DataNode& node, const AccessoryObject*& out) const;
    void Convert(const DataNode& node, const VehicleObject*& out) const;
    void Convert(const DataNode& node, const RacerPresetObject*& out) const;
    void Convert(const DataNode& node, const AchievementObject*& out) const;
    void Convert(const DataNode& node, const CharacterObject*& out) const;
    void Convert(const DataNode& node, const DialogGroupObject*& out) const;
    /// Written as one field that names its kind: {"engine": "..."}, or "induction", "boltOn" or "car".
    void Convert(const DataNode& node, CratePrize& out) const;

    Engine& engine;
    Catalogues& catalogues;
};

/// One entry of a content file. A field that is left out keeps its default, unless it is required.
struct Entry {
    template <class T>
    void Read(std::string_view field, T& out) const {
        if (const auto value = node.Find(field)) reader.Convert(*value, out);
    }
    template <class T>
    void Require(std::string_view field, T& out) const {
        reader.Convert(node[field], out);
    }
    /// `names` lists the enumeration's members in order.
    template <class Enum>
    void ReadChoice(std::string_view field, Enum& out, std::initializer_list<std::string_view> names) const {
        if (const auto value = node.Find(field)) out = value->template AsChoice<Enum>(names);
    }

    const ContentReader& reader;
    DataNode node;
};

// Inside a function of (entry, into): a field is read from the key of the same name.
#define READ(field) entry.Read(#field, into.field)
#define REQUIRE(field) entry.Require(#field, into.field)
#define READ_CHOICE(field, ...) entry.ReadChoice(#field, into.field, {__VA_ARGS__})

/// The member of `list` whose `nameOf` is the node's text.
template <class List, class NameOf>
auto* Named(const DataNode& node, List& list, NameOf nameOf, std::string_view what) {
    const auto name = node.As<std::string>();
    const auto found = std::ranges::find(list, name, nameOf);
    if (found == list.end()) node.Fail("there is no " + std::string(what) + " named \"" + name + "\"");
    return &*found;
}

template <class Read>
void ContentReader::ReadObject(const std::string& file, Read read) const {
    const DataNode root = DataNode::Load(engine.ContentPath(file));
    read(Entry{*this, root});
    root.RejectUnreadFields();
}

template <class T, class Read>
void ContentReader::ReadList(const std::string& file, std::vector<T>& list, Read read) const {
    ReadObject(file, [&](const Entry& root) { ReadItems(root.node, list, read); });
}

template <class T, class Read>
void ContentReader::ReadItems(const DataNode& node, std::vector<T>& list, Read read) const {
    const std::vector<DataNode> items = node.Items();
    list.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) read(Entry{*this, items[i]}, list[i]);
}

void ReadPartInfo(const Entry& entry, PartInfo& into);

void LoadParts(const ContentReader& reader);
void LoadCars(const ContentReader& reader);
void LoadBrushes(const ContentReader& reader, std::vector<LE_BrushObject>& brushes);
/// Levels, rarities, achievements and crates.
void LoadProgression(const ContentReader& reader);
void LoadMenus(const ContentReader& reader, MenuContent& menus);
void LoadDialogs(const ContentReader& reader);
void LoadRacing(const ContentReader& reader);
void LoadTraffic(const ContentReader& reader, std::vector<TrafficModel>& models);

}  // namespace holeshot
