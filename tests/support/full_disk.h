#pragma once

#include <csignal>
#include <sys/resource.h>

namespace holeshot {

/// While it lives, no file this process writes grows past a few bytes, as on a disk that is all but full.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tiny{20, unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &unlimited); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit unlimited{};
};

}  // namespace holeshot
