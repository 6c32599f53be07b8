/*
 * Builds the pictures and the JSON of the car models. DrawCars runs one Coachbuilder per
 * description in parallel and gathers their Proofs for the contact sheets. A Coachbuilder draws
 * the bare shell once; BuildSlot then draws a slot's kits on copies of it and keeps what changed,
 * and AddKit saves that and adds a JSON entry. A kit's place in `kits` is its number, so the order
 * of slots and grades decides the indices and file names that are written.
 */
#include "assets/cars/cars.h"

#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <future>

#include "assets/canvas.h"
#include "assets/cars/bodywork.h"
#include "assets/cars/marks.h"
#include "assets/cars/portrait.h"

namespace holeshot::assets {
namespace cars {
namespace {

/// The fields of a JSON object, in the order given.
class JsonFields {
public:
    void Raw(std::string_view name, const std::string& json) {
        fields.push_back(fmt::format("\"{}\": {}", name, json));
    }
    // Adds quotes but escapes nothing, so `text` must already be fit to stand inside a JSON
    // string.
    void Text(std::string_view name, const std::string& text) { Raw(name, '"' + text + '"'); }
    void Numbers(std::string_view name, std::initializer_list<float> numbers) {
        // Five significant digits: 1.23456 is written as 1.2346.
        Raw(name, fmt::format("[{:.5g}]", fmt::join(numbers, ", ")));
    }
    void Pair(std::string_view name, Vec2 pair) { Numbers(name, {pair.x, pair.y}); }
    void Value(std::string_view name, auto value) { Raw(name, fmt::to_string(value)); }

    // `gap` is the whole separator, so it has to bring the comma.
    std::string Join(std::string_view gap) const { return fmt::format("{{{}}}", fmt::join(fields, gap)); }

private:
    std::vector<std::string> fields;
};

/// What a model adds to the contact sheets.
struct Proofs {
    SheetCell stock, street, kitted;
    std::vector<SheetCell> kitIcons;
};

/// Draws one model.
class Coachbuilder {
public:
    Coachbuilder(const Studio& studio, const std::string& path)
        : studio(studio),
          folder("cars/" + std::filesystem::path(path).stem().string() + "/"),
          description(studio.Describe(path)),
          art(description["art"]),
          shape(art),
          shell(DrawShell(shape, art)),
          dressed{shell, shell, shell} {}

    Proofs Build() {
        const Bitmap well = DrawWheelWell(shape, shell);
        SaveMaps(model, "body", shell.WholeMaps());
        Save(model, "wheelWellDiffuse", "wheel_well", well);
        Save(model, "cage", "cage", DrawCage(shape, shell));
        WritePlacements();
        // Fills `dressed`, `kits` and `kitIcons`, so the portraits and the kit list below have to
        // wait for the last slot.
        for (const DataNode& slot : studio.Describe("art/kits.json").Items()) BuildSlot(slot);

        const Outfit outfit(studio, description);
        const auto portrait = [&](const Skin& car) {
            return SheetCell{description["Name"].As<std::string>(), Portrait(shape, car, well, outfit)};
        };
        Proofs proofs{portrait(dressed[0]), portrait(dressed[1]), portrait(dressed[2]), kitIcons};
        Save(model, "icon", "icon", proofs.stock.picture);
        model.Raw("kits", fmt::format("[\n  {}]", fmt::join(kits, ",\n  ")));
        studio.SaveFile(folder + "model.json", model.Join(",\n ") + "\n");
        // Has to follow the last read of `art`, or fields still to be read would count as unread.
        art.RejectUnreadFields();
        return proofs;
    }

private:
    void Save(JsonFields& owner, std::string_view field, const std::string& name, const Bitmap& picture) const {
        studio.SavePicture(folder + name, picture);
        owner.Text(field, folder + name);
    }

    void SaveMaps(JsonFields& owner, const std::string& name, const LayerMaps& maps) const {
        Save(owner, "diffuse", name + "_diffuse", maps.diffuse);
        Save(owner, "normal", name + "_normal", maps.normal);
        Save(owner, "mask", name + "_mask", maps.mask);
        // Without a pixel of non-zero alpha, the emission map is neither saved nor named in the
        // JSON.
        if (std::ranges::any_of(maps.emission.Pixels(), &Pixel::a)) {
            Save(owner, "emission", name + "_emission", maps.emission);
        }
    }

    void WritePlacements() {
        const auto fromCentre = [&](Vec2 point) {
            // From the car's frame to whole pixels from the texture's centre. Hubs lie on halves,
            // which the 0.01 pushes upwards: with the origin at (28, 15), (39.5, 16.5) rounds to
            // (40, 17) and ends as (-60, -32).
            return glm::round(point + 0.01f) + Vec2(shape.origin - Vec2i(kBodyWidth, kBodyHeight) / 2);
        };
        // Wheel spacing, base offset and neon are written in units of 56 pixels, the other offsets
        // in pixels.
        const float front = fromCentre(shape.FrontHub()).x / kPixelsPerUnit;
        const float rear = fromCentre(shape.RearHub()).x / kPixelsPerUnit;
        const float chin = shape.Y("chin");
        model.Value("frontWheelSize", shape.wheelSize);
        model.Value("rearWheelSize", shape.wheelSize);
        model.Pair("wheelSpacingFrontRear", {front, rear});
        model.Pair("baseOffset", {0, (kBodyHeight / 2 - kHubRow) / kPixelsPerUnit});
        model.Pair("seatOffset", fromCentre(shape.seat));
        model.Pair("engineOffset", fromCentre(art.Get("frontEngine", true) ? shape.FrontHub() : shape.RearHub()));
        model.Pair("spoilerOffset", fromCentre({shape.X("lid"), shape.Y("lid")}));
        model.Pair("exhaustTipOffset", fromCentre({shape.body.Span(1, shape.Y("heel") + 2).x + 2, shape.Y("heel")}));
        model.Pair("intercoolerOffset", fromCentre({shape.body.Span(1, chin + 7).y - 5, chin + 7}));
        model.Numbers("neonOffset", {front + 0.45f, rear - 0.45f, (front + rear) / 2, front - rear});
        model.Value("spoilerTypeIndex", art["spoilerType"].As<int>());
        model.Value("skirtOverlapFender", art.Get("skirtOverlapFender", false));
    }

    /// The first kit of a slot is the stock one, to which the model adds marks of its own. Where a shared kit
    /// makes no sense, as a roof on a roadster, the model says what to draw instead.
    void BuildSlot(const DataNode& slot) {
        const std::string slotName = slot["kitSlot"].As<std::string>();
        const Figure panel{shape.Path(slot["panel"].As<std::string>(), true, slot["panel"])};
        const std::vector<DataNode> grades = slot["kits"].Items();
        const auto instead = art.Find("instead");
        // Read before this slot adds its kits, so it is the index of the stock one. "None" holds
        // index 0, so the first slot writes 1 and, if that slot has three grades, the second
        // writes 4.
        model.Value("stock" + slotName + "ID", kits.size());
        for (size_t grade = 0; grade < grades.size(); ++grade) {
            // A fresh copy for each grade, so that Since(shell) finds this kit's changes alone.
            Skin car = shell;
            const auto special = instead ? instead->Find(grades[grade]["partName"].As<std::string>()) : std::nullopt;
            DrawMarks(car, shape, special.value_or(grades[grade]["marks"]));
            if (const auto own = art["stock"].Find(slotName); own && grade == 0) DrawMarks(car, shape, *own);
            const Skin part = car.Since(shell);
            AddKit(slotName, grades[grade], part, KitIcon(shell, part, panel), grade == 0);
            for (size_t look = 0; look < std::size(dressed); ++look) {
                // With two grades, look 0 wears the first and looks 1 and 2 the second; a fourth
                // grade would be worn by none. Later slots are laid over earlier ones.
                if (std::min(look, grades.size() - 1) == grade) dressed[look].Overlay(part);
            }
        }
    }

    void AddKit(const std::string& slotName, const DataNode& style, const Skin& part, const Bitmap& icon, bool stock) {
        // Taken before the kit is pushed, so the number in the file name is its index in `kits`.
        const std::string name = fmt::format("kit_{:02}", kits.size()), partName = style["partName"].As<std::string>();
        const LayerMaps maps = part.CroppedMaps();
        JsonFields kit;
        kit.Text("partName", partName);
        kit.Text("kitSlot", slotName);
        kit.Value("stockItem", stock);
        kit.Value("canBuy", !stock);
        kit.Value("canSell", !stock);
        kit.Value("priceCash", style.Get("priceCash", 0));
        kit.Text("rarity", style.Get<std::string>("rarity", "Common"));
        kit.Pair("offset", maps.offset);
        if (const auto shift = style.Find("rearExhaustOverride")) kit.Pair("rearExhaustOverride", shift->As<Vec2>());
        Save(kit, "icon", name + "_icon", icon);
        SaveMaps(kit, name, maps);
        if (const auto extra = style.Find("cut")) {
            // A cut in any slot but FrontFender is made at the rear hub.
            const Vec2 hub = slotName == "FrontFender" ? shape.FrontHub() : shape.RearHub();
            Save(kit, "cut", name + "_cut", DrawArchCut(shape, hub, extra->As<float>()));
        }
        kits.push_back(kit.Join(", "));
        kitIcons.push_back({partName, icon});
    }

    const Studio& studio;
    const std::string folder;
    // Members are initialised in the order declared here, and the constructor builds them from one
    // another: art from description, shape from art, shell from both, `dressed` from shell. Moving
    // one up would read a member not yet built.
    const DataNode description, art;
    const CarShape shape;
    const Skin shell;
    /// With the stock, the middle and the dearest kit in every slot.
    Skin dressed[3];
    JsonFields model;
    std::vector<std::string> kits{R"({"partName": "None"})"};
    std::vector<SheetCell> kitIcons;
};

}  // namespace
}  // namespace cars

void DrawCars(const Studio& studio) {
    std::vector<std::future<cars::Proofs>> models;
    for (const std::string& path : studio.Descriptions("cars")) {
        // `path` is copied, but `studio` is shared, so its methods run on several threads at once.
        // Futures from std::async wait for their task when destroyed, so no task outlives the
        // reference, even after an exception.
        models.push_back(
            std::async(std::launch::async, [&studio, path] { return cars::Coachbuilder(studio, path).Build(); }));
    }
    std::vector<SheetCell> stock, street, kitted, icons;
    for (size_t id = 0; id < models.size(); ++id) {
        // Called for every model, in list order, and rethrows what the task threw. The first model
        // is built like the others but stays off the sheets.
        const cars::Proofs proofs = models[id].get();
        if (id == 0) continue;
        stock.push_back(proofs.stock);
        street.push_back(proofs.street);
        kitted.push_back(proofs.kitted);
        if (id <= 2) icons.insert(icons.end(), proofs.kitIcons.begin(), proofs.kitIcons.end());
    }
    if (!studio.WantsSheets()) return;
    studio.SaveSheet("cars_stock", ContactSheet(stock, 4, 2));
    studio.SaveSheet("cars_street", ContactSheet(street, 4, 2));
    studio.SaveSheet("cars_kitted", ContactSheet(kitted, 4, 2));
    studio.SaveSheet("cars_kit_icons", ContactSheet(icons, 14, 2));
}

}  // namespace holeshot::assets
