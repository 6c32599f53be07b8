/*
 * Builds the car park roof from flat pictures set at different depths, with the lamps spaced by
 * the length of two parking bays.
 */
#include "scenes/sets/deck.h"

#include "scenes/sets/scenery.h"

namespace holeshot {

void BuildDeck(Object& parent) {
    constexpr float kEdgeZ = 9, kLampZ = 8.7f, kSpan = 2 * deck::kBayLength;
    // With a span of 10.4 the roof runs from -33.8 to 31.2. The lamps start half a span in, at
    // -28.6, and the sixth and last is at 23.4. The one at 2.6 stands on the edge of the middle
    // bay, as the others do on theirs.
    constexpr Row kRoof{-3.25f * kSpan, 3 * kSpan};

    Object& set = parent.AddChild("Deck");
    AddBackdrop(set, "places/skyline", 5.4f, {-285, 190}, 90, -12.5f);
    AddFloor(set, {"places/deck/floor", {50, 12}, kEdgeZ, -12}, kRoof);
    AddProps(set, {"places/deck/parapet", 40}, kRoof, kEdgeZ);

    // Each lamp stands over the pool of light that is painted on the floor.
    for (float x = kRoof.from + kSpan / 2; x < kRoof.to; x += kSpan) {
        AddProp(set, {"places/deck/lamp", 48}, {x, 0, kLampZ});
        AddProp(set, {"places/cone", 44, Flat::Kind::Light}, {x, 0.5f, kLampZ - 0.1f});
        AddProp(set, {"places/deck/bulbs", 40}, {x + kSpan / 2, 3.1f, kLampZ + 0.1f});
    }
    AddProp(set, {"places/deck/stairs", 40}, {-12.6f, 0, 8.4f});
    AddProp(set, {"places/deck/sound", 40}, {6.4f, 0, 8.4f});
}

}  // namespace holeshot
