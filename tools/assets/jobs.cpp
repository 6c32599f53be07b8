#include "assets/jobs.h"

#include "assets/cars/cars.h"
#include "assets/parts/parts_job.h"
#include "assets/sounds/sounds.h"

namespace holeshot::assets {

std::vector<Job> Jobs() {
    return {
        {"cars", DrawCars},
        {"parts", DrawParts},
        {"sounds", MakeSounds},
    };
}

}  // namespace holeshot::assets
