/*
 * Pairs each job's name, which --only is compared with, with the function that does its work; a
 * new job needs an entry here to run.
 */
#include "assets/jobs.h"

#include "assets/cars/cars.h"
#include "assets/cars/traffic.h"
#include "assets/drawing/drawing_jobs.h"
#include "assets/parts/parts_job.h"
#include "assets/sounds/sounds.h"

namespace holeshot::assets {

std::vector<Job> Jobs() {
    return {
        {"cars", DrawCars},     {"parts", DrawParts},   {"icons", DrawIcons},   {"places", DrawPlaces},
        {"people", DrawPeople}, {"livery", DrawLivery}, {"sounds", MakeSounds}, {"traffic", DrawTraffic},
    };
}

}  // namespace holeshot::assets
