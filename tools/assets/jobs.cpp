#include "assets/jobs.h"

#include "assets/cars/cars.h"

namespace holeshot::assets {

std::vector<Job> Jobs() { return {{"cars", DrawCars}}; }

}  // namespace holeshot::assets
