#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

namespace holeshot::bench {

inline double Milliseconds(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Percentile(std::vector<double> samples, size_t percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

/// "VmRSS:" for now, "VmHWM:" for the peak.
inline double Megabytes(const std::string& which = "VmRSS:") {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != which) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// What the program holds on the heap, which RSS hides behind the allocator's and the driver's reserves, with the
/// blocks that have pages of their own.
inline double HeapMegabytes() {
    const auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

}  // namespace holeshot::bench
