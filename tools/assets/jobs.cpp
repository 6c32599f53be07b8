#include "assets/jobs.h"

#include "assets/cars/cars.h"
#include "assets/parts/parts_job.h"

namespace holeshot::assets {

std::vector<Job> Jobs() {
    return {
        {"cars", DrawCars},
        {"parts", DrawParts},
    };
}

}  // namespace holeshot::assets
