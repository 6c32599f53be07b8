#include "persistence/archive.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace holeshot {
namespace {

/// Keys keep their order, and numbers are 32-bit floats, written in the fewest digits that read back the same.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, int64_t, uint64_t, float>;

void Expect(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(std::string("expected ") + what);
}

template <class Whole>
bool Holds(const Json& json) {
    if (json.is_number_unsigned()) return std::in_range<Whole>(json.get<uint64_t>());
    return json.is_number_integer() && std::in_range<Whole>(json.get<int64_t>());
}

}  // namespace

struct Archive::Cursor {
    Json& Here() { return *path.back(); }

    template <class T>
    void Carry(T& value, bool isRightType, const char* what) {
        if (writing) {
            Here() = value;
        } else {
            Expect(isRightType, what);
            Here().get_to(value);
        }
    }

    bool writing;
    Json root;
    std::vector<Json*> path{&root};
    /// For each record being read, the number of its keys read so far.
    std::vector<size_t> keysRead;
};

Archive::Archive() : cursor(new Cursor{.writing = true}) {}

/// Copying a value recurses, so a damaged file must not nest without limit. One pass, before parsing: a parser
/// callback would have the parser look over the whole of each list at the end of every object in it.
void LimitNesting(std::string_view json) {
    constexpr int kDeepest = 64;
    int depth = 0;
    bool inText = false, escaped = false;
    for (const char c : json) {
        if (inText) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            Expect(++depth < kDeepest, "less nesting");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

Archive::Archive(std::string_view json) {
    LimitNesting(json);
    Json root = Json::parse(json);
    cursor.reset(new Cursor{.writing = false, .root = std::move(root)});
}

Archive::~Archive() = default;

void Archive::Carry(bool& value) { cursor->Carry(value, cursor->Here().is_boolean(), "true or false"); }

void Archive::Carry(int& value) { cursor->Carry(value, Holds<int>(cursor->Here()), "a 32-bit whole number"); }

void Archive::Carry(int64_t& value) { cursor->Carry(value, Holds<int64_t>(cursor->Here()), "a whole number"); }

void Archive::Carry(float& value) {
    cursor->Carry(value, cursor->Here().is_number(), "a number");
    Expect(std::isfinite(value), "a finite number");
}

void Archive::Carry(std::string& value) { cursor->Carry(value, cursor->Here().is_string(), "a text"); }

std::string Archive::Text() const { return cursor->root.dump(-1, ' ', false, Json::error_handler_t::replace); }

void Archive::BeginRecord() {
    if (cursor->writing) cursor->Here() = Json::object();
    Expect(cursor->Here().is_object(), "an object");
    if (!cursor->writing) cursor->keysRead.push_back(0);
}

void Archive::EndRecord() {
    if (cursor->writing) return;
    Expect(cursor->Here().size() == cursor->keysRead.back(), "no keys but the record's own");
    cursor->keysRead.pop_back();
}

size_t Archive::BeginList(size_t length) {
    if (cursor->writing) cursor->Here() = Json::array_t(length);
    Expect(cursor->Here().is_array(), "a list");
    return cursor->Here().size();
}

bool Archive::EnterField(std::string_view key) {
    const std::string name(key);
    if (!cursor->writing) {
        if (!cursor->Here().contains(name)) throw std::runtime_error("expected the key " + name);
        ++cursor->keysRead.back();
    }
    cursor->path.push_back(&cursor->Here()[name]);
    return true;
}

void Archive::EnterItem(size_t index) { cursor->path.push_back(&cursor->Here()[index]); }

void Archive::Leave() { cursor->path.pop_back(); }

}  // namespace holeshot
