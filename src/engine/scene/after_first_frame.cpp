/*
 * Waits out `frames`, then empties `work` before calling it, so IsDone is already true meanwhile.
 */
#include "engine/scene/after_first_frame.h"

namespace holeshot {

Task<> AfterFirstFrame::Run() {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    std::exchange(work, {})();
}

}  // namespace holeshot
