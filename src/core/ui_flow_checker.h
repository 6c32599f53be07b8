#pragma once

#include "engine/ui/flow.h"

namespace holeshot {

inline constexpr const char* kStartScene = "UI_Init";

/// Lets its scene be started alone, by bringing in the flow graph and the start scene that normally come first.
class UIFlowChecker : public Component {
public:
    UIFlowChecker(const FlowGraph& flowGraph, std::string nodeToActivate)
        : flowGraph(flowGraph), nodeToActivate(std::move(nodeToActivate)) {}

protected:
    void OnStart() override;

private:
    const FlowGraph& flowGraph;
    std::string nodeToActivate;
};

}  // namespace holeshot
