#include "assets/jobs.h"

#include "assets/parts/parts_job.h"

namespace holeshot::assets {

std::vector<Job> Jobs() {
    return {
        {"parts", DrawParts},
    };
}

}  // namespace holeshot::assets
