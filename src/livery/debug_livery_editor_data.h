#pragma once

#include "livery/layer_baker.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {

/// A developer's readout of what the editor has open. No scene shows it.
class DEBUG_LiveryEditorData : public Component {
public:
    Ref<VehicleData> vehicleData;
    Ref<LayerBaker> layerBaker;
    Ref<Label> vehicleName, liveryName, liveriesOwned;

protected:
    void OnFrame() override;
};

}  // namespace holeshot
