#pragma once

#include "engine/scene/object.h"

namespace holeshot {

/// The pieces that a highway is made of. Each begins at its own origin and runs along +x.
struct HighwayObjects {
    /// Builds each piece under `bench` for a moment, to measure it.
    void CalculateRoadLengths(Object& bench);

    /// Only the plain road is laid.
    std::vector<Template> RoadTemplates, TunneledRoadTemplates, BridgedRoadTemplates;
    std::vector<float> RoadLength, TunneledRoadLength, BridgedRoadLength;
};

/// Lays an endless road ahead of the player, a batch at a time, and shows only what is near.
class HighwayGenerator : public Component {
public:
    /// Drops all but the newest pieces, and appends a batch.
    void GenerateHighway();

    HighwayObjects pieceCatalogue;
    /// Where the next piece starts.
    float lastRoadEnd = 0;
    float playerX = 0;
    /// Oldest first.
    std::vector<Ref<Object>> roadList;
    int roadsToLoad = 50;
    Ref<Object> player;
    /// From the player to a piece's start.
    int roadShowDistance = 50;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Object> roadsParent;
};

}  // namespace holeshot
