/*
 * Builds the object tree and keeps each node's cached active state in step with its ancestors.
 * Creation goes through Attach, which hands ownership to the parent or to a scene. The tree's
 * flags are updated first and the lifecycle is told afterwards, so callbacks see the new state.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, bool withRect) : name_(std::move(name)) {
    std::unique_ptr<Transform> transform;
    if (withRect) {
        auto rect = std::make_unique<RectTransform>();
        // The typed pointer is taken before ownership moves into the base pointer; both then name
        // the same transform.
        rectTransform_ = rect.get();
        transform = std::move(rect);
    } else {
        transform = std::make_unique<Transform>();
    }
    transform->owner_ = this;
    // Counts as awoken from the start, so Activate never calls Awake on the transform.
    transform->awoken_ = true;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Attach(std::unique_ptr<GameObject>(new GameObject(std::move(name), false)), parent);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    return Attach(std::unique_ptr<GameObject>(new GameObject(std::move(name), true)), parent);
}

GameObject* GameObject::Attach(std::unique_ptr<GameObject> object, Transform* parent) {
    World& world = World::current();
    // Stays valid after the move, because only ownership goes to the parent or scene and the
    // object keeps its address.
    GameObject* raw = object.get();
    if (parent) {
        GameObject* owner = parent->gameObject();
        raw->parent_ = owner;
        raw->scene_ = owner->scene_;
        owner->children_.push_back(std::move(object));
    } else {
        Scene* scene = world.scenes().targetForNewRoots();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(object));
    }
    // Held back until EndBuild, so that components wake only once the whole recipe has been built.
    if (world.lifecycle().building()) world.lifecycle().MarkBuilding(*raw);
    raw->RefreshActiveInHierarchy();
    return raw;
}

namespace {
GameObject* FindActive(GameObject& object, std::string_view name) {
    // The whole branch can be skipped, since nothing below an inactive object is active in the
    // hierarchy.
    if (!object.activeInHierarchy()) return nullptr;
    // Checked before the children, so the search is depth first and a parent wins over a
    // descendant of the same name.
    if (object.name() == name) return &object;
    for (const auto& child : object.children()) {
        if (GameObject* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    for (Scene* scene : World::current().scenes().UpdateOrder()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (GameObject* found = FindActive(*root, name)) return found;
        }
    }
    return nullptr;
}

Scene* GameObject::scene() const {
    return scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    // Under an inactive parent only the object's own flag changes; callbacks wait until the parent
    // is switched on.
    if (wasActive == activeInHierarchy_) return;
    Lifecycle& lifecycle = World::current().lifecycle();
    if (activeInHierarchy_) {
        lifecycle.Activate(*this);
    } else {
        lifecycle.Deactivate(*this);
    }
}

void GameObject::RefreshActiveInHierarchy() {
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    // Uses the parent's cached value, so the parent must be up to date first; the recursion
    // therefore runs from the top down.
    activeInHierarchy_ = activeSelf_ && parentActive && !destroyPending_;
    for (const auto& child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::MoveToScene(Scene* target) {
    // The whole subtree follows, because each node keeps its own scene pointer.
    scene_ = target;
    for (const auto& child : children_) child->MoveToScene(target);
}

Component* GameObject::AddComponentInternal(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // Owner and list entry must be in place by now: Awake may run inside this call and look up its
    // object or sibling components.
    World::current().lifecycle().ComponentAdded(*raw);
    return raw;
}

}  // namespace engine
