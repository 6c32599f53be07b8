/*
 * Runs the game headless in fixed steps and reports what its interface shows. Frames is where this
 * class advances the game: it moves the wall clock along and times each frame for TakeStats.
 * Restart replaces the whole Game, so references and item pointers taken earlier end with it,
 * while the options, the clock, the frame times and the variants met carry over.
 */
#include "playtest/session.h"

#include "engine/base/log.h"
#include "engine/ui/label.h"

namespace holeshot::playtest {

Session::Session(SessionOptions sessionOptions) : options(std::move(sessionOptions)) {
    // Has to be set before Restart, which builds the game from these options.
    options.game.engine.lockstep = !options.realTime;
    Restart();
}

void Session::Frames(int count) {
    constexpr float kFrame = 1.0f / kFramesPerSecond;
    for (int i = 0; i < count; ++i) {
        // Paced before the timer starts, so that the wait for the next frame is not counted as
        // time spent.
        if (options.realTime) pacer.Pace(kFramesPerSecond);
        const auto start = std::chrono::steady_clock::now();
        GetEngine().RunFrame(kFrame, options.now += 1.0 / kFramesPerSecond);
        // As the game does when it is behind its rate, but for the last, which the commands after it may look at.
        if (options.draw) GetEngine().Draw(/*leaveOpen=*/i + 1 < count);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        frameMilliseconds.push_back(spent.count());
    }
}

void Session::WaitForWork(bool wait) {
    // Kept in the options as well, so that it outlasts a restart. In real time, asking to wait has
    // no effect.
    options.game.engine.lockstep = wait && !options.realTime;
    GetEngine().SetLockstep(options.game.engine.lockstep);
}

void Session::Restart() {
    // A real restart would not repeat the last run's draws.
    if (game) {
        ++options.game.engine.seed;
        // Collected now, because the game's own list is destroyed with it.
        metBeforeRestart = MetVariants();
    }
    // Needed although emplace would destroy the old game too: its arguments are evaluated first,
    // so OpenHeadless would run while the old game was still there.
    game.reset();
    game.emplace(options.game, OpenHeadless(options.game.size));
    GetEngine().show = [this] {
        GetEngine().WaitForDrawing();
        // As the game does after each frame it shows, so that a scene meets its shaders already linked.
        GetEngine().graphics.CompileNext();
    };
    // These count like any other frames: they move the clock and enter the stats.
    Frames(3);
}

std::vector<std::string> Session::MetVariants() const {
    std::vector<std::string> lines = metBeforeRestart;
    for (std::string& line : game->engine.graphics.MetVariants()) {
        if (std::ranges::find(lines, line) == lines.end()) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<const Ui::Item*> Session::Controls() {
    std::vector<const Ui::Item*> controls;
    for (const Ui::Item& item : GetEngine().ui.Items()) {
        // The pointers lead into the interface's own items, so take them afresh after running
        // frames.
        if (item.control && item.takesTouches && !item.Shown().IsEmpty()) controls.push_back(&item);
    }
    return controls;
}

std::vector<std::string> Session::Texts() {
    std::vector<std::string> texts;
    for (const Ui::Item& item : GetEngine().ui.Items()) {
        const auto* label = dynamic_cast<const Label*>(item.graphic.Get());
        // Text faded out completely or with nothing left of its rectangle does not count as
        // visible.
        if (label && !label->Text().empty() && item.tint.a > 0 && !item.Shown().IsEmpty())
            texts.push_back(label->Text());
    }
    return texts;
}

bool Session::Shows(const std::string& text) {
    // Part of a text is enough: "Cash" is found in "Cash: 250".
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::string Session::Describe() {
    Engine& engine = GetEngine();
    std::string report = fmt::format("scene {}\n", engine.scenes.Active()->Name());
    for (const Ui::Item* item : Controls()) {
        const Rect rect = item->Shown();
        // Stricter than Hands, which also accepts a hit on an item inside a list: such a list is
        // reported as covered and can still be dragged.
        const bool covered = engine.ui.ControlAt(item->control->GripPoint(rect)) != item->control;
        report +=
            fmt::format("control \"{}\" {:.0f},{:.0f} {:.0f}x{:.0f}{}{}\n", item->control->GetObject().name, rect.min.x,
                        static_cast<float>(engine.platform->ScreenSize().y) - rect.max.y, rect.Size().x, rect.Size().y,
                        item->control->interactable ? "" : " disabled", covered ? " covered" : "");
    }
    for (const std::string& text : Texts()) report += fmt::format("text \"{}\"\n", text);
    return report;
}

std::string Session::TakeStats() {
    // Takes the times and leaves an empty list, so that the next call covers only the frames since
    // this one.
    std::vector<double> times = std::exchange(frameMilliseconds, {});
    std::ranges::sort(times);
    const auto percentile = [&](size_t percent) {
        // The index is rounded down: with 200 sorted times, the 99th percentile is at 199 * 99 /
        // 100 = 197.
        return times.empty() ? 0 : times[(times.size() - 1) * percent / 100];
    };
    const FrameSplit split = GetEngine().TakeSplit();
    // At least 1, so that a call with no frames since the last does not divide by zero.
    const double frames = std::max(split.frames, 1);
    return fmt::format(
        "frames {} median_ms {:.2f} p99_ms {:.2f} mean_ms input {:.2f} physics {:.2f} calls {:.2f} "
        "layout {:.2f} draw {:.2f} wait {:.2f}",
        times.size(), percentile(50), percentile(99), split.input / frames, split.physics / frames,
        split.calls / frames, split.layout / frames, split.draw / frames, split.wait / frames);
}

}  // namespace holeshot::playtest
