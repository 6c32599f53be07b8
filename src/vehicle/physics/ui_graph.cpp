/*
 * Redraws two dot plots in a loop that starts when the component is created and has no exit of its
 * own: each round empties the container, plots both tables into it and waits 0.66 seconds.
 */
#include "vehicle/physics/ui_graph.h"

namespace holeshot {

Task<> UI_Graph::KeepPlotting() {
    graphContainer = GetObject().Find("graphContainer");
    while (true) {
        graphContainer->Get<Widget>()->SetPlace(Place::Fill());
        graphContainer->DestroyChildrenNow();
        peakHp = Plot(engineMainData->dataHp, {0, 0, 1, 1});
        peakTorque = Plot(engineMainData->dataTorque, {1, 0, 0, 1});
        co_await Wait(0.66f);
    }
}

double UI_Graph::Plot(const std::vector<double>& values, Color color) {
    const double peak = values.empty() ? 0 : std::ranges::max(values);
    // Leaving here keeps both divisions below from meeting zero: the one by the count and the one
    // by the peak.
    if (peak <= 0) return 0;
    const Vec2 size = GetWidget().Size();
    const float xSize = size.x / static_cast<float>(values.size());
    // Heights are relative to this table's own peak, which lands at half the widget's height: with
    // a peak of 200, a value of 100 sits at a quarter.
    for (size_t i = 0; i < values.size(); ++i)
        CreateCircle({xSize * static_cast<float>(i), size.y * 0.5 * values[i] / peak}, color);
    return peak;
}

void UI_Graph::CreateCircle(Vec2 position, Color color) {
    const Place place{
        .anchorMin = anchor::kBottomLeft, .anchorMax = anchor::kBottomLeft, .position = position, .size = {5, 5}};
    auto& dot = AddWidget(*graphContainer, "circle", place).Add<Image>();
    dot.sprite = circleSprite;
    dot.color = color;
}

}  // namespace holeshot
