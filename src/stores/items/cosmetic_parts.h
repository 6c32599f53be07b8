/*
 * Models the parts that dress a car, and the catalogues that list them. Each part type derives
 * from Part of itself, which gives it an id record of its own type, so records of two kinds cannot
 * be mixed. A record carries only the id, and the catalogue turns that id back into the full
 * definition by position. Inserting or reordering entries therefore makes saved records name other
 * parts, while adding at the end leaves them alone. CreateItem copies the id as it stands, so
 * entries must be numbered before records are taken from them.
 */
#pragma once

#include "stores/items/part.h"

namespace holeshot {

/// The shading that paint and glass have in common.
struct Finish {
    float highlight = 0;
    float paintContrast = 0;
    Color colorHigh, colorLow;
    bool pearlOn = false;
    Color pearlColor;
    float pearlEffect = 0;
};

struct WindowTintObject : Part<WindowTintObject>, Finish {
    float tintOpacity = 0.3f;
};

enum class PaintType { Gloss, Matte, Metallic, Pearl, Chrome, Custom };

struct PaintObject : Part<PaintObject>, Finish {
    // The name is a field of PartInfo, so only a constructor can give it another default here.
    // Kinds without one start as "New Part".
    PaintObject() { partName = "New Paint"; }

    PaintType paintType = PaintType::Gloss;
    Color recoatColor;
    float recoatStrength = 0;
    float paintGloss = 0;
    float paintMetal = 0;
};

struct TireDesignObject : Part<TireDesignObject> {
    TireDesignObject() { partName = "New Tire Design"; }

    int tireRadius = 22;
    TexturePtr tireDiffuse, tireNormal, tireDecal, tireAO;
    Color tireColor;
};

enum class SpoilerType { Trunk, Chassis };

// Braces around 3 pick the vector's size constructor, as an int does not convert to a TexturePtr.
// Each list starts as three null pictures.
struct SpoilerObject : Part<SpoilerObject> {
    /// One for each `spoilerTypeIndex` that a model may have.
    std::vector<TexturePtr> diffuse{3}, normal{3}, mask{3}, emission{3};
    SpoilerType spoilerType = SpoilerType::Trunk;
};

struct RimObject : Part<RimObject> {
    RimObject() { partName = "New Rim"; }

    /// How much of the tire a rim of this many inches hides.
    static float GetRimMask(float rimSize) {
        // Rounding comes before the bands, and a half goes to the even inch: 16.5 counts as 16 and
        // gives 1.4, 17.5 as 18 and gives 1.55, 19.5 as 20 and gives 1.7.
        const int inches = RoundHalfEven(rimSize);
        return inches < 15 || inches > 19 ? 1.7f : inches < 18 ? 1.4f : 1.55f;
    }

    TexturePtr spokeADiffuse, spokeANormal, spokeADecal;
    TexturePtr spokeBDiffuse, spokeBNormal, spokeBDecal;
    TexturePtr lipDiffuse, lipNormal, lipDecal;
    int spokeCountA = 6;
    int spokeCountB = 0;
    Color stockColorA, stockColorB;
    float defaultRimSize = 17;
    // Separate from GetRimMask, which is static and neither reads nor sets it.
    float rimMaskSize = 1.73f;
    float concaveAmount = 0.1f;
};

enum class NeonType { Static, Pulse, Animated, Sequence };
enum class NeonPosition { Front, Rear, Middle };

struct NeonObject : Part<NeonObject> {
    TexturePtr texture;
    NeonType neonType = NeonType::Static;
    NeonPosition position = NeonPosition::Front;
    std::vector<Color> colors;
    float intensity = 0;
    float animationSpeed = 0;
};

struct LiveryObject : Part<LiveryObject> {
    TexturePtr liveryDiffuse, liveryGloss;
};

enum class ExhaustType { Rear, Front, Side, Hood, Trunk };

struct ExhaustTipObject : Part<ExhaustTipObject> {
    ExhaustTipObject() { partName = "New Exhaust"; }

    TexturePtr diffuse, normal;
    ExhaustType exhaustType = ExhaustType::Rear;
    int power = 20;
    int altStat = 0;
    int weight = 0;
    int stage = 3;
};

enum class AccessorySlot { Front, Rear, Roof, FrontTint, RearTint, FrontBulb, RearBulb };

struct AccessoryObject : Part<AccessoryObject> {
    TexturePtr diffuse, normal, mask, emission, cut;
    Color itemColor;
    AccessorySlot accessorySlot = AccessorySlot::Front;
    Vec2 offset{0};
};

// Adds no fields, but being a type of its own keeps flame records apart from those of other kinds.
struct FlameObject : Part<FlameObject> {};

enum class KitSlot {
    None,
    FrontBumper,
    RearBumper,
    SideSkirt,
    FrontFender,
    RearFender,
    Hood,
    Roof,
    Trunk,
    Mirror,
    FrontLight,
    RearLight,
    SpoilerSecondary
};

/// A body panel of one model. One whose id is -1 counts as no kit.
struct KitObject : Part<KitObject> {
    TexturePtr diffuse, normal, mask, emission;
    /// What a fender cuts out of the wheel arch.
    TexturePtr cut;
    KitSlot kitSlot = KitSlot::None;
    /// How far a rear bumper moves the exhaust tip.
    Vec2 rearExhaustOverride{0};
    Vec2 offset{0};
};

using WindowTint = Item<WindowTintObject>;
using TireDesign = Item<TireDesignObject>;
using Spoiler = Item<SpoilerObject>;
using Rim = Item<RimObject>;
using Paint = Item<PaintObject>;
using Neon = Item<NeonObject>;
using Livery = Item<LiveryObject>;
using ExhaustTip = Item<ExhaustTipObject>;
using Accessory = Item<AccessoryObject>;
using Flame = Item<FlameObject>;
using Kit = Item<KitObject>;

using WindowTintDatabase = Database<WindowTintObject>;
using TireDesignDatabase = Database<TireDesignObject>;
// UpdateID gives entry 5 the id 5, the same number that Find takes.
struct SpoilerDatabase : Database<SpoilerObject> {
    void UpdatePartID() { UpdateID(); }
};
using RimDatabase = Database<RimObject>;
using PaintDatabase = Database<PaintObject>;
struct NeonDatabase : Database<NeonObject> {
    void UpdateObjectID() { UpdateID(); }
};
using LiveryDatabase = Database<LiveryObject>;
struct ExhaustTipDatabase : Database<ExhaustTipObject> {
    void UpdateExhaustTipID() { UpdateID(); }
};
struct AccessoryDatabase : Database<AccessoryObject> {
    void UpdateObjectID() { UpdateID(); }
};
using FlameDatabase = Database<FlameObject>;
/// One model's kits. Their ids are kept as given, since -1 means a kit that shows nothing.
struct KitDatabase : Database<KitObject> {
    // Overwrites a -1 with the entry's position as well, after which the entry no longer counts as
    // no kit.
    void UpdatePartID() { UpdateID(); }
};

}  // namespace holeshot
