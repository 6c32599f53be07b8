#pragma once

#include "engine/gfx/renderer.h"

namespace holeshot {

/// Works the light tree through its material.
class DragLightControl : public Component {
public:
    explicit DragLightControl(Renderer& rend) : rend(rend) {}

    /// Staged, and waiting.
    void Start();
    /// Lights the ambers up to `setCount`.
    void Set();
    void StartRace();

    int setCount = 0;

protected:
    void OnStart() override { Start(); }

private:
    void Show(float staging, bool started);

    Ref<Renderer> rend;
};

}  // namespace holeshot
