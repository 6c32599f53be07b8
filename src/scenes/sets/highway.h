#pragma once

#include <array>

#include "engine/gfx/graphics.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/renderer.h"
#include "world/road/highway_generator.h"
#include "world/road/parked_car_handler.h"

namespace holeshot {

/// The z of each lane, from the slow one, which is the farthest. They are wide so that no car's probes, which reach
/// 4 units to the side, take a neighbour for something in the way. Made for a camera near z = -22.
inline constexpr std::array<float, 3> kHighwayLanes{5, 0, -5};

/// With their lengths, which measuring them would give. The lay-bys draw from `parkedCars`.
HighwayObjects HighwayPieces(std::vector<const ParkedCarObject*> parkedCars);

/// Starts decoding the cutouts of the pieces side by side, since laying the first piece that shows one waits for its
/// pixels to find the parts that hold something.
void StartDecodingPieces(Pictures& pictures);

/// From this quality level, which draws the city, the road and the city behind it cover the whole of a camera's view
/// from near the lanes, at any shape of screen.
inline constexpr int kHighwayCoversViewFrom = Graphics::kMinorDetail;

/// What goes along with the player: the city, and ground for `reach` to either side, under pieces shown or not.
void BuildHighwaySurroundings(Object& parent, Object& player, float reach);

/// Shows `picture`, if any, and adds to it the light of the pictures `frames`_0, _1 and so on, in turn.
MeshRenderer& AddFlipBook(Object& object, Mesh mesh, TexturePtr picture, const std::string& frames, float fps);

}  // namespace holeshot
