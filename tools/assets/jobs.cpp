#include "assets/jobs.h"

#include "assets/drawing/drawing_jobs.h"

namespace holeshot::assets {

std::vector<Job> Jobs() {
    return {
        {"icons", DrawIcons},
        {"places", DrawPlaces},
        {"people", DrawPeople},
    };
}

}  // namespace holeshot::assets
