#pragma once

#include "engine/scene/object.h"

namespace holeshot {

/// A tree of objects that is loaded and unloaded as one.
class Scene final : public Tracked {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();

    const std::string& Name() const { return name; }
    Engine& GetEngine() const { return engine; }
    Object& Root() { return root; }
    /// Game seconds since it was loaded.
    float TimeSinceLoad() const;

    Object& Add(std::string objectName, Vec3 position = Vec3(0)) {
        return root.AddChild(std::move(objectName), position);
    }
    /// The first active object with that tag, or null.
    Object* FindWithTag(std::string_view tag);

private:
    friend class Component;
    friend class Engine;
    friend class Object;
    friend class Scenes;

    void CreateFrom(size_t first);
    void StartNew();
    void Call(void (Component::*method)());
    void EndFrame();

    Engine& engine;
    std::string name;
    double loadTime;
    /// In the order in which they were added, which is the order of every call.
    std::vector<Component*> components;
    /// Something was added or set running that may still need creating or starting.
    bool mayStart = true;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> remains;
    Object root;
};

}  // namespace holeshot
