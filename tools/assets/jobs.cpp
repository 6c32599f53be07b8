#include "assets/jobs.h"

#include "assets/sounds/sounds.h"

namespace holeshot::assets {

std::vector<Job> Jobs() { return {{"sounds", MakeSounds}}; }

}  // namespace holeshot::assets
