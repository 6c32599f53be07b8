#pragma once

#include "engine/scene/event.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {

/// Puts the player's current car on the highway.
class GameManager_Cruise : public Component {
public:
    explicit GameManager_Cruise(PersistentPlayer& persistent) : persistent(persistent) {}

    Task<> LoadPlayer() {
        co_await persistent.LoadDataAsync();
        vehicleData->Init();
        onLoaded();
    }

    PersistentPlayer& persistent;
    Ref<VehicleData> vehicleData;
    Event<> onLoaded;
};

}  // namespace holeshot
