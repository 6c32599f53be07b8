#pragma once

#include <map>

#include "engine/ui/view.h"

namespace holeshot {

struct Signal {
    /// Sent by a button that leads to a screen.
    static Signal Open(std::string screen) { return {"Open", std::move(screen)}; }
    static Signal Back() { return {"Navigation", "Back"}; }

    std::string category;
    std::string name;

    auto operator<=>(const Signal&) const = default;
};

/// Which views show together, and which signal leads from one such node to another.
struct FlowGraph {
    struct Node {
        std::vector<std::string> views;
        std::map<Signal, std::string> exits;
        std::function<void()> onEnter;
    };

    /// A node that shows the view of the same name. From `parent` it is reached by Open, and left by Back.
    Node& AddScreen(const std::string& screen, const std::string& parent = "");

    std::string name;
    std::map<std::string, Node> nodes;
};

/// The graph that the run follows, and the node that it stands on.
class Flow {
public:
    const FlowGraph* Graph() const { return graph; }
    void Install(const FlowGraph& value) { graph = &value; }

    const std::string& ActiveNode() const { return activeNode; }
    /// Shows the node's views and hides every other view that has an id.
    void Activate(const std::string& node);
    void Send(const Signal& signal, const std::string& message = "");

    /// Every signal, whether or not it leads anywhere.
    Event<const Signal&, const std::string&> onSignal;

private:
    friend class View;

    const FlowGraph::Node* Find(const std::string& node) const;
    void Add(View& view);
    void Update(View& view) const;

    const FlowGraph* graph = nullptr;
    std::string activeNode;
    std::vector<Ref<View>> views;
};

/// Takes the flow to a node when its scene is loaded as the active one.
class FlowController : public Component {
public:
    explicit FlowController(std::string startNode) : startNode(std::move(startNode)) {}

    Flow& GetFlow() const;

    std::string startNode;

protected:
    void OnCreate() override;
};

}  // namespace holeshot
