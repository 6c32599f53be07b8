#include "assets/jobs.h"

namespace holeshot::assets {

std::vector<Job> Jobs() { return {}; }

}  // namespace holeshot::assets
