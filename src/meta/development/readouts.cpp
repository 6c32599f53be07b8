/*
 * Fills on-screen readouts: the frame time, the player's statistics and a sample graph. The first
 * two rewrite their labels in every frame, while the graph is built once in OnStart from points,
 * lines and labels placed from the container's bottom left corner.
 */
#include "meta/development/readouts.h"

#include <fmt/core.h>

#include "core/number_text.h"
#include "engine/engine.h"

namespace holeshot {
namespace {

Place FromCorner(Vec2 center, Vec2 size) {
    return {.anchorMin = anchor::kBottomLeft, .anchorMax = anchor::kBottomLeft, .position = center, .size = size};
}

void Connect(Object& container, Vec2 from, Vec2 to) {
    // The line is a box 3 high and as wide as the distance, centred halfway between the points and
    // then turned to face along them.
    Object& line = AddWidget(container, "dotConnection", FromCorner((from + to) / 2.0f, {glm::distance(from, to), 3}));
    line.Add<Box>().color = kWhite.WithAlpha(0.5f);
    // Adding 360 before taking the remainder keeps the angle from 0 up to 360: a slope of -45
    // degrees becomes 315, while 45 stays 45.
    line.Get<Widget>()->rotation = std::fmod(Degrees(std::atan2(to.y - from.y, to.x - from.x)) + 360, 360.0f);
}

}  // namespace

// The object and its Label must exist when this runs, as the result of Find is used unchecked.
void FPSCounter::OnStart() { fpsCounter = GetScene().Root().Find("FPSCounter")->Get<Label>(); }

void FPSCounter::OnLateFrame() {
    // Nothing is written while the average is still 0, which would divide by zero. An average of
    // 0.02 seconds reads "20.0 ms (50 fps)".
    if (deltaTime > 0) fpsCounter->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

void DebugHandler::OnFrame() {
    PersistentPlayer& hub = persistentPlayer;
    const Player& player = hub.GetPlayer();
    username->SetText(player.Name);
    userXP->SetText(ToStringWithCommas(player.Experience));
    nextLevelXP->SetText(ToStringWithCommas(hub.xpToNextLevel));
    userLevel->SetText(ToStringWithCommas(hub.CalculateLevel()));
    carsOwned->SetText(ToStringWithCommas(hub.carsOwned));
    garageValue->SetText(ToStringWithCommas(hub.CalculateGarageValue()));
    cashEarned->SetText(ToStringWithCommas(player.TotalCashEarned));
    totalPlayTime->SetText(hub.playerData.CalculateTotalPlayTime() / 60);
    playTimeGarage->SetText(player.TimeSpentGarage / 60);
    playTimeCruising->SetText(player.TimeSpentCruising / 60);
    playTimeRacing->SetText(player.TimeSpentRacing / 60);
}

void Window_Graph::OnStart() {
    constexpr float kValues[] = {33, 61, 77, 28, 84, 50, 3, 58, 90, 76, 42};
    constexpr int kCount = std::size(kValues);
    // It may have been inactive, and so without a size, until this frame.
    GetEngine().ui.UpdateLayout();
    Object& container = graphContainer->GetObject();
    const auto pointAt = [&](int i) {
        // The points spread over the full width, and a value of 100 would reach the top. Point 5
        // of 0 to 10 has the value 50, so it lies in the middle of the container. Without the
        // cast, the division would be between integers and put every point but the last at the
        // left edge.
        return graphContainer->Size() * Vec2(static_cast<float>(i) / (kCount - 1), kValues[i] / 100);
    };
    for (int i = 0; i < kCount; ++i) {
        AddWidget(container, "Circle", FromCorner(pointAt(i), Vec2(circleSize))).Add<Image>().sprite = circleSprite;
        // The first point has none before it to be joined to.
        if (i > 0) Connect(container, pointAt(i - 1), pointAt(i));
        Object& label = container.Instantiate(labelTemplateX);
        Widget& widget = *label.Get<Widget>();
        // The label keeps the template's size and is centred 50 below the container's bottom edge,
        // under its point.
        widget.SetPlace(FromCorner({pointAt(i).x, -50}, widget.size));
        label.Get<Label>()->SetText(i);
    }
}

}  // namespace holeshot
