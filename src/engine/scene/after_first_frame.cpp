#include "engine/scene/after_first_frame.h"

namespace holeshot {

Task<> AfterFirstFrame::Run() {
    co_await NextFrame();
    std::exchange(work, {})();
}

}  // namespace holeshot
