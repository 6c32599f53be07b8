#pragma once

#include <string_view>
#include <vector>

#include "assets/studio.h"

namespace holeshot::assets {

/// One family of assets. Jobs run side by side and do not read each other's output.
struct Job {
    std::string_view name;
    void (*run)(const Studio&);
};

std::vector<Job> Jobs();

}  // namespace holeshot::assets
