#pragma once

#include "engine/gfx/material.h"
#include "engine/scene/object.h"

namespace holeshot {

/// A parked car's look, wheels and all.
struct ParkedCarObject {
    TexturePtr diffuse, normal, mask;
    std::vector<Color> presetColors;
};

/// Fills a parking place, or leaves it empty.
class ParkedCarHandler : public Component {
public:
    void RandomizeCar();

    MaterialPtr mat;
    /// Has the renderer.
    Ref<Object> obj;
    std::vector<const ParkedCarObject*> carObjects;
    /// In percent.
    int spawnChance = 50;

protected:
    void OnStart() override { RandomizeCar(); }
};

}  // namespace holeshot
