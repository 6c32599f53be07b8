/*
 * Creates and drops the maps of one layer as a set, while the constructor takes over those that
 * already exist.
 */
#include "vehicle/rendering/vehicle_textures.h"

namespace holeshot {

// `cut` has no parameter, so it stays null until Create makes it.
VehicleTextures::VehicleTextures(std::string name, TexturePtr diffuse, TexturePtr normal, TexturePtr emission,
                                 TexturePtr mask)
    : name(std::move(name)),
      diffuse(std::move(diffuse)),
      normal(std::move(normal)),
      emission(std::move(emission)),
      mask(std::move(mask)) {}

void VehicleTextures::Create(int width, int height) {
    size = {width, height};
    for (TexturePtr* map : {&diffuse, &normal, &emission, &mask, &cut}) *map = Texture::Create(width, height);
}

void VehicleTextures::Destroy() { diffuse = normal = emission = mask = cut = nullptr; }

}  // namespace holeshot
