#pragma once

#include "world/police/police_brain.h"

namespace holeshot {

/// In units a second squared, from the pedals and the power.
float CruiserAcceleration(const EnginePhys_HighwayNPC& engine, float speed);

/// Moves a cruiser by its pedals, and has it tell the player off: the siren for speeding past, chirps for dawdling,
/// and the horn for blocking its way.
class PolicePatrol : public Component {
public:
    Ref<Police_Brain> brain;
    Ref<RigidBody> player;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    using Sound = void (Police_Brain::*)();

    /// Null for none.
    Sound ChooseSound() const;
    Task<> Watch();

    Sound playing = nullptr;
};

}  // namespace holeshot
