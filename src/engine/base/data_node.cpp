/*
 * Parses JSON text into one shared tree and hands out light handles to its values, where a handle
 * holds the shared document, a pointer into the tree and the path that led there. Find and Fields
 * note the fields they touch in a set that all handles of the document share. RejectUnreadFields
 * compares the tree with that set, so it belongs after the reading is done. The To overloads check
 * the JSON type before they convert, and complaints go through Fail, which puts the file name and
 * path in front.
 */
#include "engine/base/data_node.h"

#include <fmt/format.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/base/files.h"

namespace holeshot {
namespace {

using Json = nlohmann::ordered_json;

// The header holds a void pointer so that it need not know the JSON library. The pointers stored
// there come from the document's own tree, which is what makes this cast valid.
const Json& JsonOf(const void* value) { return *static_cast<const Json*>(value); }

// For parent `field "a"` and field `b` this gives `field "a", field "b"`. The root has an empty
// parent, which adds no comma.
std::string FieldPath(const std::string& parent, std::string_view field) {
    return fmt::format("{}{}field \"{}\"", parent, parent.empty() ? "" : ", ", field);
}

std::string EntryPath(const std::string& parent, size_t index) {
    return fmt::format("{}{}entry {}", parent, parent.empty() ? "" : ", ", index);
}

}  // namespace

struct DataNode::Document {
    void MarkRead(const Json& value) {
        const std::lock_guard lock(mutex);
        // Keyed by address, not name, so that fields of the same name in different objects are
        // told apart.
        read.insert(&value);
    }

    std::string fileName;
    // Must stay unchanged once parsed, because the handles and the set below point into it.
    Json root;
    std::mutex mutex;
    std::unordered_set<const Json*> read;
};

DataNode::DataNode(std::shared_ptr<Document> document, const void* value, std::string path)
    : document(std::move(document)), value(value), path(std::move(path)) {}

DataNode DataNode::Load(const std::string& path) {
    try {
        return Parse(ReadFile(path), path);
    } catch (const std::system_error& error) {
        // An unreadable file becomes the same error type as bad JSON, so a caller has one type to
        // catch.
        throw ContentError(error.what());
    }
}

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
    auto document = std::make_shared<Document>();
    document->fileName = std::move(fileName);
    try {
        document->root = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", document->fileName, error.what()));
    }
    return {document, &document->root, ""};
}

DataNode DataNode::operator[](std::string_view field) const {
    if (auto node = Find(field)) return *node;
    // Find also gives nothing for null, so a null field counts as missing here. The temporary node
    // exists only to put the field's path into the message.
    DataNode(document, value, FieldPath(path, field)).Fail("is missing");
}

std::optional<DataNode> DataNode::Find(std::string_view field) const {
    const Json& json = JsonOf(value);
    if (!json.is_object()) Fail("must be an object");
    const auto found = json.find(std::string(field));
    if (found == json.end()) return std::nullopt;
    // Marked before the null check, so that a field written as null is not rejected later as
    // unknown.
    document->MarkRead(*found);
    if (found->is_null()) return std::nullopt;
    return DataNode(document, &*found, FieldPath(path, field));
}

std::vector<DataNode> DataNode::Items() const {
    if (!IsList()) Fail("must be a list");
    std::vector<DataNode> items;
    // The list's size before the push is the entry's index, counted from 0. Entries are not marked
    // as read, since only the fields of objects are ever checked.
    for (const Json& item : JsonOf(value)) items.push_back({document, &item, EntryPath(path, items.size())});
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Fields() const {
    if (!JsonOf(value).is_object()) Fail("must be an object");
    std::vector<std::pair<std::string, DataNode>> fields;
    // `field` refers to the element in the tree itself, so its address is the one that
    // RejectUnreadFields looks up.
    for (const auto& [name, field] : JsonOf(value).items()) {
        document->MarkRead(field);
        fields.emplace_back(name, DataNode(document, &field, FieldPath(path, name)));
    }
    return fields;
}

bool DataNode::IsText() const { return JsonOf(value).is_string(); }

bool DataNode::IsList() const { return JsonOf(value).is_array(); }

void DataNode::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}{}{}", document->fileName, path, path.empty() ? "" : ": ", problem));
}

// Works through the side effect of Fields, which marks what it returns. Plain values end the
// recursion.
void DataNode::Skip() const {
    if (IsList()) std::ranges::for_each(Items(), &DataNode::Skip);
    if (!JsonOf(value).is_object()) return;
    for (const auto& [name, field] : Fields()) field.Skip();
}

void DataNode::RejectUnreadFields() const {
    if (IsList()) std::ranges::for_each(Items(), &DataNode::RejectUnreadFields);
    if (!JsonOf(value).is_object()) return;
    // Walks the raw JSON because Fields would mark everything as read. A field is tested before
    // what lies inside it, so the outermost unread one is reported.
    for (const auto& [name, field] : JsonOf(value).items()) {
        const DataNode node(document, &field, FieldPath(path, name));
        if (!document->read.contains(&field)) node.Fail("is not known");
        node.RejectUnreadFields();
    }
}

int DataNode::IndexAmong(std::initializer_list<std::string_view> names) const {
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    // The position is what AsChoice casts to the enumeration: with names "a", "b", "c", the text
    // "b" gives 1.
    return static_cast<int>(found - names.begin());
}

std::vector<float> DataNode::Numbers(size_t count) const {
    // Checks only the length, so [1, 2, 3] fails for a Vec2. The entries are checked by
    // To(float&), whose message names the entry.
    if (!IsList() || JsonOf(value).size() != count) Fail(fmt::format("must be a list of {} numbers", count));
    return As<std::vector<float>>();
}

void DataNode::To(bool& out) const {
    if (!JsonOf(value).is_boolean()) Fail("must be true or false");
    out = JsonOf(value).get<bool>();
}

void DataNode::To(int& out) const {
    const Json& json = JsonOf(value);
    if (!json.is_number_integer() || json.get<double>() != Truncate(json.get<double>())) Fail("must be a whole number");
    out = json.get<int>();
}

void DataNode::To(float& out) const {
    if (!JsonOf(value).is_number()) Fail("must be a number");
    out = JsonOf(value).get<float>();
}

void DataNode::To(std::string& out) const {
    if (!IsText()) Fail("must be a text");
    out = JsonOf(value).get<std::string>();
}

void DataNode::To(Vec2& out) const {
    const auto n = Numbers(2);
    out = {n[0], n[1]};
}

void DataNode::To(Vec2i& out) const { out = As<Vec2>(); }

void DataNode::To(Vec3& out) const {
    const auto n = Numbers(3);
    out = {n[0], n[1], n[2]};
}

void DataNode::To(Vec4& out) const {
    const auto n = Numbers(4);
    out = {n[0], n[1], n[2], n[3]};
}

void DataNode::To(Color& out) const {
    if (IsList()) {
        // A list needs all four numbers, alpha included. Anything that is not a list is taken as
        // text below, so a bare number fails with "must be a text".
        const auto n = Numbers(4);
        out = {n[0], n[1], n[2], n[3]};
        return;
    }
    const auto color = Color::FromHexText(As<std::string>());
    if (!color) Fail("must be a colour such as \"#ff8800\"");
    out = *color;
}

void DataNode::To(AnimationCurve& out) const {
    auto keys = As<std::vector<Vec2>>();
    // Looks for two neighbours that do not strictly rise, so the times 0, 1, 1 fail as well. No
    // keys, or a single one, pass.
    if (std::ranges::adjacent_find(keys, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != keys.end()) {
        Fail("must have rising times");
    }
    out = AnimationCurve(std::move(keys));
}

}  // namespace holeshot
