#include "engine/scene/scene.h"

#include "engine/engine.h"

namespace holeshot {
namespace {

Object* FirstWithTag(Object& object, std::string_view tag) {
    if (!object.IsActive()) return nullptr;
    if (object.tag == tag) return &object;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (Object* found = FirstWithTag(object.Child(i), tag)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::Scene(Engine& engine, std::string name)
    : engine(engine), name(std::move(name)), loadTime(engine.clock.Time()), root(*this, nullptr, "") {}

Scene::~Scene() {
    root.End();
    Expire();
}

float Scene::TimeSinceLoad() const { return static_cast<float>(engine.clock.Time() - loadTime); }

Object* Scene::FindWithTag(std::string_view tag) { return FirstWithTag(root, tag); }

// These loops go by index, because any call may add components.

void Scene::CreateFrom(size_t first) {
    for (size_t i = first; i < components.size(); ++i) components[i]->Create();
}

void Scene::StartNew() {
    // Twice a frame over every component otherwise, when all but a few frames have nothing to start.
    if (!std::exchange(mayStart, false)) return;
    // A start may activate something that comes earlier in the list.
    for (bool startedAny = true; std::exchange(startedAny, false);) {
        for (size_t i = 0; i < components.size(); ++i) {
            Component& component = *components[i];
            component.Create();
            if (!component.running || std::exchange(component.started, true)) continue;
            component.OnStart();
            startedAny = true;
        }
    }
}

void Scene::Call(void (Component::*method)()) {
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->running && components[i]->started) (components[i]->*method)();
    }
}

void Scene::EndFrame() {
    while (!doomed.empty()) {
        for (Object* object : std::exchange(doomed, {})) {
            if (object) object->DestroyNow();
        }
    }
    if (remains.empty()) return;
    std::erase_if(components, [](const Component* component) { return !component->IsAlive(); });
    remains.clear();
}

}  // namespace holeshot
