/*
 * Ages, moves and removes particles in each late frame, then makes new ones; Emit turns those
 * alive into quads facing the camera, and Bounds encloses them. All three read positions as world
 * or object space by `worldSpace`, so changing it while particles live shifts them.
 */
#include "engine/gfx/particle_system.h"

#include "engine/engine.h"

namespace holeshot {

Sphere ParticleSystem::Bounds(const Pose& pose) const {
    const Vec3 origin = worldSpace ? pose.position : Vec3(0);
    float radius = 0;
    for (const Particle& particle : particles) radius = std::max(radius, glm::distance(origin, particle.position));
    // A quad's corner lies about 0.71 of its size from its center, so adding the whole of the
    // larger size covers it.
    return {pose.position, radius + std::max(startSize, endSize)};
}

void ParticleSystem::Emit(Mesh& out, const Pose& pose, const Pose& camera) const {
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float size = Lerp(startSize, endSize, life);
        const Vec3 across = camera.rotation * kRight * size, up = camera.rotation * kUp * size;
        const Vec3 center = worldSpace ? particle.position : pose.Apply(particle.position);
        out.AddQuad(center - (across + up) / 2.0f, across, up, kWholeTexture,
                    particle.color * Lerp(kWhite, endTint, life));
    }
}

void ParticleSystem::OnLateFrame() {
    const float elapsed = FrameTime();
    for (Particle& particle : particles) {
        particle.age += elapsed;
        particle.position += particle.velocity * elapsed;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Also keeps every lifetime above zero, since Emit divides by it.
    if (startColor.a <= 0 || startLifetime <= 0) return;

    constexpr float kShareByQuality[] = {0.3f, 0.55f, 0.8f, 1};
    const Pose pose = worldSpace ? GetObject().DrawnPose() : Pose{};
    // The fraction left carries over: at rate 30, level 0 and frames of 0.1 s, 0.9 is owed, then
    // 1.8, which makes one and leaves 0.8.
    for (owed += rate * kShareByQuality[GetEngine().graphics.QualityLevel()] * elapsed; owed >= 1; --owed) {
        const Vec3 jitter{scatter.Range(-1.0f, 1.0f), scatter.Range(-1.0f, 1.0f), scatter.Range(-1.0f, 1.0f)};
        const Vec3 speed = pose.rotation * (velocity + spread * jitter);
        // Born somewhere within the frame, so that a slow frame rate gives a stream and not clumps.
        const float age = std::min(scatter.Value() * elapsed, startLifetime);
        // Already moved on by its age, as the loop above ran before it was born.
        particles.push_back({pose.position + speed * age, speed, startColor, age, startLifetime});
    }
}

}  // namespace holeshot
