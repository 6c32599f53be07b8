#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/temp_folder.h"
#include "engine/engine.h"

namespace holeshot {

/// An engine without a display, on an empty data folder, with one empty scene.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void Frames(int count = 1);
    void Seconds(float seconds) { Frames(RoundHalfEven(seconds / kFrame)); }

    /// Lets frames run until the task has finished.
    template <class T>
    T Finish(Task<T> task) {
        for (int frame = 0; task.IsRunning() && frame < 6000; ++frame) Frames();
        return task.Result();
    }

    TempFolder folder;
    /// 2030-01-31 12:00 UTC.
    double now = 1896091200;
    Engine engine{{.dataFolder = folder.Path(), .lockstep = true}};
    Scene& scene = LoadEmptyScene();

private:
    Scene& LoadEmptyScene();
};

}  // namespace holeshot
