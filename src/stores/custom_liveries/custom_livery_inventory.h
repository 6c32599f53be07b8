#pragma once

#include <map>

#include "engine/base/bitmap.h"
#include "engine/base/random.h"
#include "stores/database.h"
#include "stores/slot_store.h"

namespace holeshot {

inline constexpr int kLiveryWidth = 256;
inline constexpr int kLiveryHeight = 128;

/// Makes of pixels the picture that the screens draw. It is handed in, so that the store needs no graphics.
using TextureMaker = std::function<TexturePtr(Bitmap)>;

struct CustomLivery {
    void Serialise(Archive& archive);

    std::string LiveryName = "New Custom Livery";
    /// Decimal digits that name the composite's file.
    std::string LiveryHash;
    int layerCount = 0;
};

struct CustomLiverySlot : UpdateHooks<CustomLiverySlot> {
    CustomLiverySlot() = default;
    /// A fresh livery whose layers have no files yet.
    explicit CustomLiverySlot(int layerCount) : layers(std::max(layerCount, 0), 0) {}
    CustomLiverySlot(CustomLivery record, std::vector<int> layerIds)
        : customLivery(std::move(record)), layers(std::move(layerIds)) {}

    void Serialise(Archive& archive);
    bool IsFree() const { return layers.empty(); }
    void UpdateSlot(CustomLivery record, std::vector<int> layerIds);
    void RemoveObject() { UpdateSlot({}, {}); }

    bool isEquipped = false;
    CustomLivery customLivery;
    /// Each names a layer's file.
    std::vector<int> layers;
};

/// The liveries that the player paints: a plain index, and a PNG for each layer and each composite.
/// A livery's id is its position, and slot 0 is a placeholder that is never shown.
class CustomLiveryInventory : public SlotStore<CustomLiverySlot> {
public:
    CustomLiveryInventory(DataHandler& codec, const StoreFile& file, Random& random, TextureMaker makeTexture);

    Task<bool> Load() override;
    /// Does not save.
    Task<bool> ClearData() override;
    void Empty() override;

    /// Does not save.
    void AddCustomLiveryToInventory(int layerCount, std::string name);

    /// Keeps a layer or the composite to be written with the next commit of the store, together with the index.
    /// False when it has nowhere to go.
    bool SaveTexture(const Bitmap& pixels, int slotId, int layerIndex, bool composite);
    /// Always gives a new texture: a blank one, and false, when there is neither a picture waiting to be written nor
    /// a readable file.
    bool LoadTexture(int slotId, int layerIndex, bool composite, TexturePtr& texture);
    /// The composite that the cars show: read once and kept, and replaced when it is saved. Never write into it.
    /// Null when the livery has none that can be read.
    TexturePtr Composite(int slotId);
    std::optional<DataHandler::Staged> Stage() override;

private:
    /// Nothing when the slot or layer does not exist, or when its name is not safe in a path.
    std::optional<std::string> ImagePath(int slotId, int layerIndex, bool composite);
    int UnusedNumber(int low);
    void Adopt(Inventory<CustomLiverySlot> loaded) override;

    Random& random;
    TextureMaker makeTexture;
    /// Pictures by path, as encoded, that no commit has taken yet.
    std::map<std::string, std::string> unwritten;
    /// The composites that the cars show, by path.
    std::map<std::string, TexturePtr> composites;
};

}  // namespace holeshot
