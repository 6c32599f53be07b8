/*
 * Checks at the start whether the flow already has a graph, and if so leaves everything as it is.
 * Otherwise it installs its own graph and loads scene 0 beside the current one.
 */
#include "core/ui_flow_checker.h"

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {

void UIFlowChecker::OnStart() {
    Flow& flow = GetObject().Get<FlowController>()->GetFlow();
    if (flow.Graph()) return Log("Flow is not null, Init should've been loaded");

    LogError("Flow Graph is null, adding {}", flowGraph.name);
    flow.Install(flowGraph);
    Scenes& scenes = GetEngine().scenes;
    // Read before the additive load and kept as a copy, so that the scene this was started in can
    // be recognised in the loop and spared.
    const std::string currentSceneName = scenes.Active()->Name();
    scenes.Load(0, Scenes::Mode::Additive);
    for (const Scene* scene : scenes.Loaded()) {
        if (scene->Name() != kStartScene && scene->Name() != currentSceneName) scenes.Unload(scene->Name());
        flow.Activate(nodeToActivate);
    }
}

}  // namespace holeshot
