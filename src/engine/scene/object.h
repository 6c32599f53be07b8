#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/pose.h"

namespace holeshot {

/// Fills in a new, empty object.
using Template = std::function<void(Object&)>;

/// A named place in a scene that owns its children and its components.
class Object final : public Tracked {
public:
    Object(Scene& scene, Object* parent, std::string name);
    ~Object();

    Scene& GetScene() const { return scene; }
    Engine& GetEngine() const;
    /// Null only for a scene's root.
    Object* Parent() const { return parent; }
    /// A list of its own, so that children may come and go while the caller walks it.
    std::vector<Object*> Children() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children[index]; }
    /// The first object of that name anywhere below this one.
    Object* Find(std::string_view wanted) const;

    Object& AddChild(std::string childName, Vec3 localPosition = Vec3(0));
    /// Builds a child from a template; its components are created by the time this returns.
    Object& Instantiate(const Template& build, Vec3 position, Quat rotation = kNoRotation);
    Object& Instantiate(const Template& build);
    /// Within the scene; the local pose stays as it is.
    void SetParent(Object& newParent);
    void SetSiblingIndex(int index);

    /// At the end of the frame.
    void Destroy();
    /// Handles turn empty and the parent loses it at once; the memory lasts until the frame ends.
    void DestroyNow();
    void DestroyChildrenNow();

    void SetActive(bool value);
    bool IsActive() const { return active; }
    /// Active, and so is everything above it.
    bool IsActiveInScene() const { return activeInScene; }

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component of that type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// On this object or the nearest above it.
    template <class T>
    T* GetInParents() const {
        if (T* found = Get<T>()) return found;
        return parent ? parent->GetInParents<T>() : nullptr;
    }

    /// On this object and all below it, active or not.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        Visit([&](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    template <class T>
    T* GetInChildren() const {
        const auto all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    const Pose& LocalPose() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Pose WorldPose() const { return parent ? parent->WorldPose() * local : local; }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Grows whenever the world pose may have changed, and costs far less to ask for.
    uint64_t PoseRevision() const { return moves + (parent ? parent->PoseRevision() : 0); }

    /// Where it is drawn: what moved in the last physics step is shown part of the way there.
    /// A move made outside a step is a jump, and shows at once.
    Pose DrawnPose() const;

    std::string name;
    std::string tag;
    /// From 0 to 31. Cameras and physics queries choose by masks of layers.
    int layer = 0;

private:
    friend class Scene;
    friend class Collider;

    Component& Attach(std::unique_ptr<Component> component);
    void Visit(const std::function<void(Component&)>& visit) const;
    void UpdateActive();
    void NoteMove();
    /// Marks it and those above it as carrying a collider, whose moves the physics has to hear of.
    void MarkCarriesCollider();
    void End();
    std::unique_ptr<Object> Detach();

    Scene& scene;
    Object* parent;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    Pose local;
    Pose beforeStep;
    int64_t movedInStep = -1;
    uint64_t moves = 0;
    bool active = true;
    bool activeInScene = true;
    bool carriesCollider = false;
};

}  // namespace holeshot
