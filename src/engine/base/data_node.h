#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/curve.h"

namespace holeshot {

/// Content that the game cannot run on. The message is one line that says where.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value in a JSON content file. It knows where it came from, so each complaint names the file, entry and field.
class DataNode {
public:
    static DataNode Load(const std::string& path);
    static DataNode Parse(std::string_view text, std::string fileName);

    /// A field that must be there.
    DataNode operator[](std::string_view field) const;
    /// A field that may be missing or null.
    std::optional<DataNode> Find(std::string_view field) const;
    std::vector<DataNode> Items() const;
    /// The fields of an object, in the file's order.
    std::vector<std::pair<std::string, DataNode>> Fields() const;

    bool IsText() const;
    bool IsList() const;

    /// Reads bool, int, float, std::string, the vectors as [x, y, ...], Color as "#rrggbb", "#rrggbbaa" or
    /// [r, g, b, a], AnimationCurve as [[time, value], ...], and a std::vector of any of them.
    template <class T>
    T As() const {
        T value{};
        To(value);
        return value;
    }

    /// Leaves `value` alone when the field is missing.
    template <class T>
    void Read(std::string_view field, T& value) const {
        if (const auto node = Find(field)) node->To(value);
    }

    template <class T>
    T Get(std::string_view field, T fallback) const {
        Read(field, fallback);
        return fallback;
    }

    /// An enumeration written by name; `names` lists its members in order.
    template <class Enum>
    Enum AsChoice(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(IndexAmong(names));
    }

    [[noreturn]] void Fail(std::string_view problem) const;

    /// Takes everything below as read, for data that is another program's business.
    void Skip() const;
    /// Fails on the first field below that nothing has read, which is nearly always a misspelling.
    void RejectUnreadFields() const;

private:
    struct Document;

    DataNode(std::shared_ptr<Document> document, const void* value, std::string path);
    int IndexAmong(std::initializer_list<std::string_view> names) const;
    std::vector<float> Numbers(size_t count) const;

    void To(bool& out) const;
    void To(int& out) const;
    void To(float& out) const;
    void To(std::string& out) const;
    void To(Vec2& out) const;
    void To(Vec2i& out) const;
    void To(Vec3& out) const;
    void To(Vec4& out) const;
    void To(Color& out) const;
    void To(AnimationCurve& out) const;

    template <class T>
    void To(std::vector<T>& out) const {
        out.clear();
        for (const DataNode& item : Items()) out.push_back(item.As<T>());
    }

    std::shared_ptr<Document> document;
    const void* value;
    std::string path;
};

}  // namespace holeshot
