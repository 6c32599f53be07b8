#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace holeshot {

/// Carries a record's fields to or from JSON. A record lists them once, in `Serialise(Archive&)`, for both ways.
/// Reading throws on a record that lacks one of its keys or holds one that it has not, since the game always writes
/// every key and a key that is off by one bit would otherwise reset its field in silence; and on a value of the
/// wrong type.
class Archive {
public:
    /// For writing.
    Archive();
    /// For reading. Throws when the text is not JSON.
    explicit Archive(std::string_view json);
    ~Archive();

    template <class T>
    void operator()(std::string_view key, T& field) {
        if (!EnterField(key)) return;
        Carry(field);
        Leave();
    }

    void Carry(bool& value);
    void Carry(int& value);
    void Carry(int64_t& value);
    void Carry(float& value);
    void Carry(std::string& value);

    template <class T>
    void Carry(std::vector<T>& list) {
        list.resize(BeginList(list.size()));
        for (size_t i = 0; i < list.size(); ++i) {
            EnterItem(i);
            Carry(list[i]);
            Leave();
        }
    }

    template <class Record>
    void Carry(Record& record) {
        BeginRecord();
        record.Serialise(*this);
        EndRecord();
    }

    /// What was written, without blanks.
    std::string Text() const;

private:
    struct Cursor;

    void BeginRecord();
    void EndRecord();
    /// Gives the length that the list has to have.
    size_t BeginList(size_t length);
    bool EnterField(std::string_view key);
    void EnterItem(size_t index);
    void Leave();

    std::unique_ptr<Cursor> cursor;
};

/// A field is saved under its own name.
#define SAVED_FIELD(field) archive(#field, field)

template <class Record>
std::string ToJson(Record& record) {
    Archive archive;
    archive.Carry(record);
    return archive.Text();
}

template <class Record>
Record FromJson(std::string_view json) {
    Record record;
    Archive(json).Carry(record);
    return record;
}

}  // namespace holeshot
