#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/gfx/shader.h"

namespace holeshot {

/// How the software renderer tells the pictures of a draw apart, for the code it compiles: one byte for the target,
/// then one for each picture the shader reads, in the order of its parameters.
namespace mix {
/// The target: the screen, or a picture whose texels are kept in either order.
constexpr char kScreen = 0, kRgbaTarget = 1, kBgraTarget = 2;
/// A picture: how its texels are kept (the low two bits), then its filter (the next two), then these.
constexpr int kRgba = 0, kCoverage = 1, kBgra = 2;
constexpr int kFilterShift = 2, kRepeats = 16, kWidePowerOfTwo = 32, kHighPowerOfTwo = 64, kReadNearest = 128;
}  // namespace mix

/// One mix to ready: a program's sources and how it blends, or none for reading a picture back or clearing a piece
/// of it, and its kinds.
struct ReadyMix {
    std::string vertex, fragment;
    bool clears = false;
    Blend blend = Blend::Alpha;
    /// The shader's picture parameters, in order; those its code does not read are left out as the game leaves them.
    std::vector<std::string> pictures;
    std::string kinds;
};

/// Draws each mix once, filling no pixel, on threads with contexts of their own, so that the renderer compiles its
/// code for each and keeps it in its cache: when the game's own program first draws with that mix, it finds it there.
/// Each mix is drawn in a program of its own, since the renderer keys what it compiles by a program's code, which a
/// program's first compile changes. Does nothing without a current context that it can share a display with.
class Readying {
public:
    Readying(std::vector<ReadyMix> mixes, int threads);
    /// Stops after the mixes being drawn.
    ~Readying();

    /// Waits until the mix at `index` is readied and what was compiled for it stored; the next thread free takes it
    /// before the others.
    void WaitFor(size_t index);
    /// Lets only so many threads go on, once the mixes they are drawing are done; the others let go of their contexts.
    void Narrow(int threads) { allowed = threads; }
    bool Done() const { return finished == threadCount; }
    /// False without a context to share a display with, or once a thread could not make its own: what it marks
    /// readied then was not.
    bool Active() const { return display != nullptr && !failed; }
    bool IsReadied(size_t index);

private:
    void Run(size_t thread);
    /// Draws one mix in the thread's context, which is current.
    void Draw(const ReadyMix& mix);

    /// The mix to draw next, and false once there is none.
    bool Take(size_t& index);

    std::vector<ReadyMix> mixes;
    void* display = nullptr;
    void* config = nullptr;
    /// Whether a thread has taken each mix.
    std::unique_ptr<std::atomic<bool>[]> taken;
    std::atomic<size_t> next = 0;
    /// The mix that the game waits for, or SIZE_MAX.
    std::atomic<size_t> wanted = SIZE_MAX;
    std::atomic<int> allowed = 0;
    std::atomic<bool> stopping = false;
    std::atomic<int> finished = 0;
    std::atomic<bool> failed = false;
    int threadCount = 0;
    std::mutex mutex;
    std::condition_variable readied;
    /// When each mix was readied, once it is.
    std::vector<std::chrono::steady_clock::time_point> readiedAt;
    std::vector<bool> isReadied;
    std::vector<std::thread> threads;
};

}  // namespace holeshot
