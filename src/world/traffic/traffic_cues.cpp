/*
 * Switches the horn's sound only when it disagrees with the car's `honking`.
 */
#include "world/traffic/traffic_cues.h"

namespace holeshot {

void TrafficCues::OnLateFrame() {
    if (car->honking != horn->IsPlaying()) car->honking ? horn->Play() : horn->Stop();
}

}  // namespace holeshot
