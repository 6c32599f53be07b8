/*
 * Keeps the registered views in step with the active node of the installed graph. A signal goes to
 * the listeners first and is then looked up among the node's exits; a match activates the next
 * node, which updates the views and then runs its `onEnter`. Without an active node every view
 * that is updated is hidden.
 */
#include "engine/ui/flow.h"

#include "engine/base/log.h"
#include "engine/engine.h"

namespace holeshot {

// AddScreen("Options", "Main") gives Main an exit to Options, and Options one back. A parent that
// is not there yet is created without views; `node` stays valid, since a map does not move its
// elements.
FlowGraph::Node& FlowGraph::AddScreen(const std::string& screen, const std::string& parent) {
    Node& node = nodes[screen];
    node.views = {screen};
    if (parent.empty()) return node;
    nodes[parent].exits[Signal::Open(screen)] = screen;
    node.exits[Signal::Back()] = parent;
    return node;
}

void Flow::Activate(const std::string& node) {
    const FlowGraph::Node* found = Find(node);
    if (!found) return LogError("The flow has no node named \"{}\"", node);
    // Set before the updates, which read it.
    activeNode = node;
    std::erase_if(views, [](const Ref<View>& view) { return !view; });
    // The old screen closes before the new one opens, so that what it saves or restores comes first.
    for (View* view : std::vector(views)) {
        if (view && view->IsVisible()) Update(*view);
    }
    for (View* view : std::vector(views)) {
        if (view) Update(*view);
    }
    if (found->onEnter) found->onEnter();
}

void Flow::Send(const Signal& signal, const std::string& message) {
    onSignal(signal, message);
    // Looked up after the listeners have run, since one of them may have moved the flow.
    const FlowGraph::Node* node = Find(activeNode);
    if (node && node->exits.contains(signal)) Activate(node->exits.at(signal));
}

const FlowGraph::Node* Flow::Find(const std::string& node) const {
    return graph && graph->nodes.contains(node) ? &graph->nodes.at(node) : nullptr;
}

void Flow::Add(View& view) {
    views.emplace_back(view);
    Update(view);
}

void Flow::Update(View& view) const {
    const FlowGraph::Node* node = Find(activeNode);
    view.SetVisible(node && std::ranges::count(node->views, view.id) > 0);
}

Flow& FlowController::GetFlow() const { return GetEngine().flow; }

void FlowController::OnCreate() {
    if (GetFlow().Graph() && GetEngine().scenes.Active() == &GetScene()) GetFlow().Activate(startNode);
}

}  // namespace holeshot
