#pragma once

#include "stores/items/part.h"

namespace holeshot {

enum class EngineLayout { None, Inline, Boxer, V, W, Rotary, Electric };

struct EngineObject : Part<EngineObject> {
    float displacement = 2.6f;
    int cylinders = 6;
    EngineLayout layout = EngineLayout::None;
    /// The share of the power, by the share of the maximum revs.
    AnimationCurve hpCurve;
    int idleRPM = 600;
    int maxRPM = 6200;
    int enginePower = 220;
    int engineWeight = 100;
    int stage = 3;
};

enum class InductionType { SingleTurbo, TwinTurbo, Supercharger, Electric };

struct InductionObject : Part<InductionObject> {
    InductionType inductionType = InductionType::SingleTurbo;
    AnimationCurve boostCurve;
    /// In percent.
    int inductionBoost = 20;
    int power = 0;
    int weight = 0;
    int stage = 3;
};

enum class BoltOnSlot {
    None,
    Intake,
    BrakeDisk,
    Caliper,
    Nitrous,
    Piston,
    Headers,
    Clutch,
    Intercooler,
    Ecu,
    Suspension,
    Drivetrain,
    Exhaust,
    Weight,
    Tires,
    Seats,
    Rollcage,
    Steering
};

struct BoltOnObject : Part<BoltOnObject> {
    /// For a brake, `diffuse` is the front wheel's picture, `normal` the rear wheel's and `mask` the disk's glow.
    TexturePtr diffuse, normal, mask;
    BoltOnSlot boltOnSlot = BoltOnSlot::None;
    Color spriteColor = kWhite;
    Vec2 offset{0};
    /// Added power; for tires, added grip.
    int power = 20;
    /// By slot: added grip, added revs, shift or nitrous milliseconds, or the weight saved in percent.
    int altStat = 0;
    int weight = 0;
    int stage = 3;
};

// An engine's record is Item<EngineObject>: the name Engine is the platform layer's.
using Induction = Item<InductionObject>;
using BoltOn = Item<BoltOnObject>;

// Each kind has its own name for numbering its entries by position.
struct EngineDatabase : Database<EngineObject> {
    void UpdateEngineID() { UpdateID(); }
};
struct InductionDatabase : Database<InductionObject> {
    void UpdateInductionID() { UpdateID(); }
};
struct BoltOnDatabase : Database<BoltOnObject> {
    void UpdateBoltOnID() { UpdateID(); }
};

}  // namespace holeshot
