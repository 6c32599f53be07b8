#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace holeshot {

/// Does its work on the frame after the one that started it, or `frames` frames after, so that what is costly to make
/// (a car's bake and the shaders it first draws with) does not hold back the first picture of its scene.
class AfterFirstFrame : public Component {
public:
    explicit AfterFirstFrame(std::function<void()> work, int frames = 1) : work(std::move(work)), frames(frames) {}

    bool IsDone() const { return !work; }

private:
    void OnStart() override { waiting = Run(); }
    Task<> Run();

    std::function<void()> work;
    int frames;
    Task<> waiting;
};

}  // namespace holeshot
