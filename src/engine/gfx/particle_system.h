#pragma once

#include "engine/gfx/renderer.h"

namespace holeshot {

/// A stream of small pictures that face the camera, grow and fade. A particle keeps the values it was born with.
class ParticleSystem : public Renderer {
public:
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    void Clear() { particles.clear(); }

    Sphere Bounds(const Pose& pose) const override;
    void Emit(Mesh& out, const Pose& pose, const Pose& camera) const override;

    /// Per second at the highest quality level. Particles that would be invisible are not made.
    float rate = 30;
    Color startColor = kWhite;
    /// Multiplies `startColor` at the end of a life.
    Color endTint{1, 1, 1, 0};
    float startLifetime = 1;
    float startSize = 0.2f;
    float endSize = 0.2f;
    /// In the object's own space, with up to `spread` added along each axis.
    Vec3 velocity{0};
    Vec3 spread{0};
    /// Whether particles stay behind in the world or travel with the object.
    bool worldSpace = true;

protected:
    void OnLateFrame() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age;
        float lifetime;
    };

    std::vector<Particle> particles;
    float owed = 0;
    /// Its own, so that the quality level does not change the game's draws.
    Random scatter{1};
};

}  // namespace holeshot
