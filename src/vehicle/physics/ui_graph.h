#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "vehicle/physics/engine_main.h"

namespace holeshot {

/// Plots the bench's dyno tables as dots in its child "graphContainer": power in blue and torque in red.
class UI_Graph : public UiComponent {
public:
    Ref<EngineMain> engineMainData;
    TexturePtr circleSprite;
    double peakHp = 0, peakTorque = 0;

protected:
    void OnCreate() override { KeepPlotting(); }

private:
    Task<> KeepPlotting();
    /// Gives the peak. An empty list, or a peak of zero, draws nothing.
    double Plot(const std::vector<double>& values, Color color);
    void CreateCircle(Vec2 position, Color color);

    Ref<Object> graphContainer;
};

/// Shows the bench's rear traction on the slider beside it.
class TempSliderTest : public Component {
public:
    Ref<EngineMain> engineMain;

protected:
    void OnFrame() override { GetObject().Get<Slider>()->SetValue(engineMain->tractionRear); }
};

}  // namespace holeshot
