/*
 * Steps the engine frame by frame on the fixture's own clock, which moves on by kFrame each time.
 */
#include "support/engine_test.h"

namespace holeshot {

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(kFrame, now += kFrame);
}

Scene& EngineTest::LoadEmptyScene() {
    engine.scenes.Register("Test", [](Scene&) {});
    engine.scenes.Load("Test");
    Frames();
    return *engine.scenes.Active();
}

}  // namespace holeshot
