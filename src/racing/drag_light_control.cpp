/*
 * Drives three floats of a material: Start and StartRace set them all, while Set moves only
 * _SetFloat to match setCount.
 */
#include "racing/drag_light_control.h"

namespace holeshot {
namespace {

constexpr float stageFloats[] = {0.5f, 0.6f, 0.75f};
constexpr float setFloats[] = {0.8f, 0.9f, 1.0f, 1.1f};

}  // namespace

void DragLightControl::Start() {
    setCount = 0;
    Show(stageFloats[2], false);
}

// The clamp keeps the index inside the four entries, so a setCount of 5 still gives 1.1.
void DragLightControl::Set() { rend->material->SetFloat("_SetFloat", setFloats[std::clamp(setCount, 0, 3)]); }

void DragLightControl::StartRace() { Show(stageFloats[0], true); }

void DragLightControl::Show(float staging, bool started) {
    rend->material->SetFloat("_StagingFloat", staging);
    rend->material->SetFloat("_SetFloat", setFloats[0]);
    rend->material->SetFloat("_RaceStarted", started ? 1 : 0);
}

}  // namespace holeshot
