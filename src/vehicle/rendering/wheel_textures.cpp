/*
 * Keeps one wheel component's textures together with a type and a name, where the name comes from
 * the caller or from the type.
 */
#include "vehicle/rendering/wheel_textures.h"

namespace holeshot {

WheelTextures::WheelTextures(WheelComponentType type) : type(type) { UpdateName(); }

WheelTextures::WheelTextures(std::string name, WheelComponentType type, TexturePtr diffuse, TexturePtr decal,
                             TexturePtr normal, TexturePtr emission)
    : name(std::move(name)),
      type(type),
      diffuse(std::move(diffuse)),
      decal(std::move(decal)),
      normal(std::move(normal)),
      emission(std::move(emission)) {}

void WheelTextures::UpdateName() {
    // Indexed by the enum's value, so both must keep the same order: Tire is 4 and finds "Tire".
    constexpr const char* kNames[] = {"SpokeA",    "SpokeB",    "Barrel",       "Cap",   "Tire",
                                      "TireDecal", "BrakeDisk", "BrakeCaliper", "Output"};
    name = kNames[static_cast<int>(type)];
}

void WheelTextures::Create(int width, int height) {
    // A name given to the constructor is replaced here by the type's.
    UpdateName();
    size = {width, height};
    for (TexturePtr* texture : {&diffuse, &decal, &normal, &emission}) *texture = Texture::Create(width, height);
}

void WheelTextures::Destroy() { diffuse = decal = normal = emission = nullptr; }

}  // namespace holeshot
