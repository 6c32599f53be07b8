/*
 * Keeps a scene's tree of objects: who owns whom, what is active, where things stand and how they
 * go. Each object owns its children and components, while the scene holds bare pointers to the
 * components in one flat list. Removal therefore takes two steps: End expires a subtree and Detach
 * hands it to the scene's remains, which are freed at the end of the frame, after the dead
 * pointers are dropped.
 */
#include "engine/scene/object.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace holeshot {

Object::Object(Scene& scene, Object* parent, std::string name) : name(std::move(name)), scene(scene), parent(parent) {
    if (!parent) return;
    layer = parent->layer;
    activeInScene = parent->activeInScene;
}

Object::~Object() = default;

Engine& Object::GetEngine() const { return scene.GetEngine(); }

std::vector<Object*> Object::Children() const {
    std::vector<Object*> list;
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

Object* Object::Find(std::string_view wanted) const {
    for (const auto& child : children) {
        // A child's whole subtree is searched before its next sibling, so a deep match can win
        // over a shallower one.
        if (Object* found = child->name == wanted ? child.get() : child->Find(wanted)) return found;
    }
    return nullptr;
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    Object& child = *children.emplace_back(std::make_unique<Object>(scene, this, std::move(childName)));
    child.local.position = localPosition;
    return child;
}

Object& Object::Instantiate(const Template& build, Vec3 position, Quat rotation) {
    return Instantiate([&](Object& child) {
        // Placed before build runs, so that the template sees the pose. Under an unrotated parent
        // at x = 10 with scale 2, world x = 14 becomes local x = 2.
        child.local.position = WorldPose().Undo(position);
        child.local.rotation = glm::conjugate(Rotation()) * rotation;
        build(child);
    });
}

Object& Object::Instantiate(const Template& build) {
    Object& child = AddChild("");
    const size_t first = scene.components.size();
    build(child);
    scene.CreateFrom(first);
    return child;
}

void Object::SetParent(Object& newParent) {
    assert(&newParent.scene == &scene);
    // Keeps the revision growing under a parent with a smaller one: with 3 moves here and 10
    // above, moves becomes 14, so a new parent at 2 gives 16 instead of 5. It has to be read
    // before the parent changes.
    moves = PoseRevision() + 1;
    if (carriesCollider) GetEngine().GetPhysics().NoteMove();
    newParent.children.push_back(Detach());
    parent = &newParent;
    if (carriesCollider) newParent.MarkCarriesCollider();
    UpdateActive();
}

void Object::SetSiblingIndex(int index) {
    auto self = Detach();
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Object::Destroy() { scene.doomed.emplace_back(this); }

void Object::DestroyNow() {
    if (!IsAlive()) return;
    End();
    scene.remains.push_back(Detach());
}

void Object::DestroyChildrenNow() {
    // A child that an earlier one took down is still in this copy, but its memory lasts in remains
    // and DestroyNow passes over it.
    for (Object* child : Children()) child->DestroyNow();
}

void Object::SetActive(bool value) {
    if (std::exchange(active, value) != value) UpdateActive();
}

void Object::SetLocalPosition(Vec3 position) {
    // Comes first, because it may save the pose that is about to be overwritten.
    NoteMove();
    local.position = position;
}

void Object::SetLocalRotation(Quat rotation) {
    NoteMove();
    local.rotation = rotation;
}

void Object::SetLocalScale(Vec3 scale) {
    ++moves;
    if (carriesCollider) GetEngine().GetPhysics().NoteMove();
    local.scale = scale;
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->WorldPose().Undo(position) : position); }

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Pose Object::DrawnPose() const {
    const Engine& engine = GetEngine();
    Pose drawn = local;
    if (movedInStep == engine.StepCount()) {
        const float t = engine.clock.StepFraction();
        drawn.position = Lerp(beforeStep.position, local.position, t);
        drawn.rotation = Slerp(beforeStep.rotation, local.rotation, t);
    }
    return parent ? parent->DrawnPose() * drawn : drawn;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    scene.components.push_back(component.get());
    scene.mayStart = true;
    return *components.emplace_back(std::move(component));
}

void Object::Visit(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) visit(*component);
    for (const auto& child : children) child->Visit(visit);
}

void Object::UpdateActive() {
    activeInScene = active && (!parent || parent->activeInScene);
    // By index: a component may add another when it is enabled.
    for (size_t i = 0; i < components.size(); ++i) components[i]->UpdateRunning();
    for (Object* child : Children()) child->UpdateActive();
}

void Object::MarkCarriesCollider() {
    // A marked object has only marked ones above it, so the climb can stop there. SetParent keeps
    // this true by marking from the new parent.
    for (Object* object = this; object && !object->carriesCollider; object = object->parent) {
        object->carriesCollider = true;
    }
}

void Object::NoteMove() {
    ++moves;
    const Engine& engine = GetEngine();
    // A wheel that spins or a light that swings moves no collider, and leaves the physics' filing as it was.
    if (carriesCollider) engine.GetPhysics().NoteMove();
    if (!engine.clock.InPhysicsStep()) {
        movedInStep = -1;
    } else if (std::exchange(movedInStep, engine.StepCount()) != engine.StepCount()) {
        // Only the first move of a step saves the pose: x going 0, 1, 3 in one step keeps 0, and
        // at a fraction of 0.25 it is drawn at 0.75.
        beforeStep = local;
    }
}

void Object::End() {
    // Handles to this object hold until its components and children have ended.
    for (size_t i = 0; i < components.size(); ++i) components[i]->End();
    for (Object* child : Children()) child->End();
    Expire();
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get);
    auto self = std::move(*place);
    parent->children.erase(place);
    return self;
}

}  // namespace holeshot
