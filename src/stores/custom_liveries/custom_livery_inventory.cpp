/*
 * Keeps the player's liveries in slots and their pictures as PNG files named by number.
 * SaveTexture only puts a picture in unwritten; Stage then hands the waiting ones over together
 * with the index of slots. LoadTexture looks in unwritten before it turns to the disk, and
 * Composite keeps the textures it has made in composites. That cache is keyed by file path and is
 * cleared when the slots are loaded, adopted or emptied.
 */
#include "stores/custom_liveries/custom_livery_inventory.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "stores/database.h"

namespace holeshot {
namespace {

constexpr int kLowestHash = 77, kLowestLayerId = 777, kNumberLimit = 777'777'777;

// Empty text needs its own test, since a search for a wrong character finds none in it.
bool IsDecimal(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

std::optional<Bitmap> DecodeLivery(std::string_view bytes) {
    auto pixels = DecodePng(bytes, kLiveryWidth);
    // A picture that is too tall counts as one that cannot be decoded; a shorter one passes.
    if (pixels && pixels->Height() > kLiveryHeight) pixels.reset();
    return pixels;
}

}  // namespace

void CustomLivery::Serialise(Archive& archive) {
    SAVED_FIELD(LiveryName);
    SAVED_FIELD(LiveryHash);
    SAVED_FIELD(layerCount);
}

void CustomLiverySlot::Serialise(Archive& archive) {
    SAVED_FIELD(isEquipped);
    SAVED_FIELD(customLivery);
    SAVED_FIELD(layers);
}

void CustomLiverySlot::UpdateSlot(CustomLivery record, std::vector<int> layerIds) {
    // Both change within one Update, so that the record and its layers are replaced together.
    Update([&] {
        customLivery = std::move(record);
        layers = std::move(layerIds);
    });
}

CustomLiveryInventory::CustomLiveryInventory(DataHandler& codec, const StoreFile& file, Random& random,
                                             TextureMaker makeTexture)
    : SlotStore(codec, file), random(random), makeTexture(std::move(makeTexture)) {
    complainOfSave = [](const std::string&, std::string_view reason) { LogError("SaveAsync Error: {}", reason); };
    complainOfLoad = [](const std::string&, std::string_view reason) { LogError("LoadAsync Error: {}", reason); };
    IncreaseSlotCapacity(1);
}

Task<bool> CustomLiveryInventory::Load() {
    composites.clear();
    // A missing file is only logged; the load still runs and decides the result.
    if (!HasFile()) Log("Settings file not found");
    const bool loaded = co_await SlotStore::Load();
    if (loaded) Log("Settings Loaded");
    co_return loaded;
}

Task<bool> CustomLiveryInventory::ClearData() {
    // Clears memory only and deletes no file.
    Empty();
    co_return true;
}

void CustomLiveryInventory::Empty() {
    GetSlots().clear();
    // The slots that named these pictures are gone, so staging them would write files that no
    // index names.
    unwritten.clear();
    composites.clear();
}

void CustomLiveryInventory::AddCustomLiveryToInventory(int layerCount, std::string name) {
    // In the list already, so that its layers are told apart from one another too.
    CustomLiverySlot& slot = GetSlots().emplace_back(layerCount);
    // LiveryHash is a random number as text, not a digest of the picture. It becomes the name of
    // the composite's file.
    slot.customLivery = {std::move(name), std::to_string(UnusedNumber(kLowestHash)), layerCount};
    for (int& layer : slot.layers) layer = UnusedNumber(kLowestLayerId);
}

bool CustomLiveryInventory::SaveTexture(const Bitmap& pixels, int slotId, int layerIndex, bool composite) {
    const std::string png = EncodePng(pixels);
    const auto path = ImagePath(slotId, layerIndex, composite);
    // Both failures return before anything is stored, so an earlier picture that still waits is
    // kept.
    if (png.empty()) return false;
    if (!path) {
        complainOfSave("", fmt::format("livery {} has no file for its {}", slotId,
                                       composite ? "composite" : "layer " + std::to_string(layerIndex)));
        return false;
    }
    // Replaces a picture already waiting for the same path, so only the latest is staged.
    unwritten[*path] = png;
    // Renews the cached texture now, so Composite gives the new picture before it is written.
    if (composite) composites[*path] = makeTexture(pixels);
    return true;
}

std::optional<DataHandler::Staged> CustomLiveryInventory::Stage() {
    std::optional<DataHandler::Staged> staged = SlotStore::Stage();
    // Returns before unwritten is emptied, so the pictures wait for the next attempt.
    if (!staged) return staged;
    // A picture and the index that names it are one transaction, so neither is ever found without the other.
    for (auto& [path, png] : std::exchange(unwritten, {})) {
        // Each picture brings its own check, which passes only bytes that DecodeLivery accepts.
        staged->companions.push_back(
            {path, std::move(png), [](std::string_view bytes) { return DecodeLivery(bytes).has_value(); }});
    }
    return staged;
}

bool CustomLiveryInventory::LoadTexture(int slotId, int layerIndex, bool composite, TexturePtr& texture) {
    const auto path = ImagePath(slotId, layerIndex, composite);
    std::optional<Bitmap> pixels;
    try {
        // A waiting picture wins over the file, which is older or not there yet.
        const auto waiting = path ? unwritten.find(*path) : unwritten.end();
        if (waiting != unwritten.end()) {
            pixels = DecodeLivery(waiting->second);
        } else if (path && FileExists(*path)) {
            pixels = DecodeLivery(ReadFile(*path));
        }
    } catch (const std::system_error& error) {
        // After a read error pixels stays empty, so the blank picture below is used.
        complainOfLoad(*path, error.what());
    }
    if (pixels) {
        texture = makeTexture(std::move(*pixels));
        return true;
    }
    // Also reached when a picture exists but cannot be decoded. The texture is set here too, and
    // false tells the caller that it is blank.
    Log("Uh oh, file not found! Generating blank layer");
    texture = makeTexture(Bitmap(kLiveryWidth, kLiveryHeight));
    return false;
}

TexturePtr CustomLiveryInventory::Composite(int slotId) {
    const auto path = ImagePath(slotId, 0, /*composite=*/true);
    if (!path) return nullptr;
    if (const auto kept = composites.find(*path); kept != composites.end()) return kept->second;
    TexturePtr texture;
    LoadTexture(slotId, 0, /*composite=*/true, texture);
    // A blank is kept as well, so a missing file is not looked for again until the cache is
    // cleared or a composite is saved.
    return composites[*path] = texture;
}

std::optional<std::string> CustomLiveryInventory::ImagePath(int slotId, int layerIndex, bool composite) {
    const CustomLiverySlot* slot = SlotAt(slotId);
    // The hash becomes part of a path, so only digits pass. A layer needs an entry at its index,
    // which is read without a further check below.
    if (!slot ||
        !(composite ? IsDecimal(slot->customLivery.LiveryHash) : FindAt(slot->layers, layerIndex) != nullptr)) {
        return std::nullopt;
    }
    // A layer numbered 5001 gives 5001.png, and a composite takes its hash in the same way.
    return codec.PathOf((composite ? slot->customLivery.LiveryHash : std::to_string(slot->layers[layerIndex])) +
                        ".png");
}

// Draws until a number is free. Composites and layers share one naming scheme, so a candidate is
// compared with both in every slot, and with the disk, where a file may have no slot that names
// it.
int CustomLiveryInventory::UnusedNumber(int low) {
    while (true) {
        const int number = random.Range(low, kNumberLimit);
        const std::string stem = std::to_string(number);
        const bool named = FindSlot([&](const CustomLiverySlot& slot) {
            return slot.customLivery.LiveryHash == stem || std::ranges::count(slot.layers, number) > 0;
        });
        if (!named && !FileExists(codec.PathOf(stem + ".png"))) return number;
    }
}

void CustomLiveryInventory::Adopt(Inventory<CustomLiverySlot> loaded) {
    // Also after a commit that failed, whose composite the cars must no longer show.
    composites.clear();
    // Without the placeholder, the next livery bought would get id 0 and never be listed.
    IncreaseSlotCapacityForLoading(1, std::move(loaded.Slots));
}

}  // namespace holeshot
