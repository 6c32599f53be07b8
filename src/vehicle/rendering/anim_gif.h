#pragma once

#include <vector>

#include "engine/gfx/material.h"
#include "engine/scene/component.h"

namespace holeshot {

/// Flips the "_EmissionMap" of its object's renderer through a list of pictures. Without any it does nothing.
class AnimGif : public Component {
public:
    std::vector<TexturePtr> frames;
    float fps = 10;
    MaterialPtr mat;

protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace holeshot
