#pragma once

#include <memory>
#include <vector>

namespace holeshot {

/// A picture of the screens. The catalogues only hand it on, so that the stores need no graphics.
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Null when `index` lies outside the list.
template <class T>
const T* FindAt(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// A catalogue: an id is a position, and entry 0 is the none item. Its entries never move once it is loaded.
template <class Definition>
struct Database {
    /// Null for an id outside the catalogue.
    const Definition* Find(int id) const { return FindAt(objects, id); }
    /// Null for the none item too.
    const Definition* FindItem(int id) const { return id > 0 ? Find(id) : nullptr; }
    /// The item with that id, or `stock` where the id names none.
    const Definition* FittedOr(int id, const Definition* stock) const { return FindItem(id) ? FindItem(id) : stock; }
    /// Entry 0 for an id outside the catalogue.
    const Definition& operator[](int id) const { return objects[Find(id) ? id : 0]; }
    int Count() const { return static_cast<int>(objects.size()); }

    void UpdateID() {
        for (int id = 0; id < Count(); ++id) objects[id].data.Id = id;
    }

    std::vector<Definition> objects;
};

}  // namespace holeshot
