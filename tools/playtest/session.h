#pragma once

#include "app/game.h"
#include "engine/device/frame_pacer.h"

namespace holeshot::playtest {

struct SessionOptions {
    GameOptions game;
    /// Seconds since 1970; by default 2030-01-31 12:00 UTC.
    double now = 1896091200;
    bool draw = false;
    bool realTime = false;
};

/// The game without a display, a sixtieth of a second at a time, and what a player would see of it.
class Session {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Session(SessionOptions options);

    Game& GetGame() { return *game; }
    Engine& GetEngine() { return game->engine; }

    void Frames(int count = 1);
    void Seconds(double seconds) { Frames(RoundHalfEven(seconds * kFramesPerSecond)); }
    void MoveClock(double seconds) { options.now += seconds; }
    /// Whether each frame is drawn from now on, as the game draws it.
    void DrawEachFrame(bool draw) { options.draw = draw; }
    /// Whether each frame waits for the file and network work in flight, as it does unless in real time, so that a
    /// script can be repeated exactly; the game itself writes and asks beside its frames.
    void WaitForWork(bool wait);
    /// Quits, and starts again on the same data.
    void Restart();

    /// Controls that show and take touches, covered or not, from back to front.
    std::vector<const Ui::Item*> Controls();
    std::vector<std::string> Texts();
    bool Shows(const std::string& text);
    /// The active scene, the controls and the texts. Rectangles are from the top left, as in a screenshot.
    std::string Describe();

    /// "frames N median_ms X p99_ms Y mean_ms input A physics B calls C layout D draw E wait F" since the last call:
    /// the frames' median and 99th percentile, and their mean split by what the main thread did.
    std::string TakeStats();

    /// Each mix of shader, target and pictures that the renderer compiled code for, over every start, in the order
    /// first met.
    std::vector<std::string> MetVariants() const;

private:
    SessionOptions options;
    std::optional<Game> game;
    FramePacer pacer;
    std::vector<double> frameMilliseconds;
    std::vector<std::string> metBeforeRestart;
};

}  // namespace holeshot::playtest
