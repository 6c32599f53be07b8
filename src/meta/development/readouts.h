#pragma once

#include "core/persistent_player.h"

namespace holeshot {

/// Writes the smoothed frame time into the label on the scene's object "FPSCounter".
class FPSCounter : public Component {
protected:
    void OnStart() override;
    void OnFrame() override { deltaTime += (FrameTime() - deltaTime) * 0.1f; }
    void OnLateFrame() override;

private:
    float deltaTime = 0;
    Ref<Label> fpsCounter;
};

/// The player's statistics, as they stand in each frame.
class DebugHandler : public Component {
public:
    explicit DebugHandler(PersistentPlayer& persistentPlayer) : persistentPlayer(persistentPlayer) {}

    Ref<Label> username, userXP, nextLevelXP, userLevel, carsOwned, garageValue, cashEarned;
    /// In minutes.
    Ref<Label> totalPlayTime, playTimeGarage, playTimeCruising, playTimeRacing;

protected:
    void OnFrame() override;

private:
    PersistentPlayer& persistentPlayer;
};

/// A line graph of sample values.
class Window_Graph : public Component {
public:
    float circleSize = 10;
    TexturePtr circleSprite;
    Ref<Widget> graphContainer;
    /// Gives its object a Widget and a Label.
    Template labelTemplateX;

protected:
    void OnStart() override;
};

}  // namespace holeshot
