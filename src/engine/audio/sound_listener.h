#pragma once

#include "engine/scene/component.h"

namespace holeshot {

/// The ears that emitters measure their distance from. Of several, the one enabled last counts.
class SoundListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace holeshot
