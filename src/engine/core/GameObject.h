/*
 * Declares the tree node and the component lookups on it. Parents own their children and objects
 * own their components through unique_ptr, while the pointers upward and those handed out are
 * plain and own nothing. The lookup templates share one rule: a component matches when TypeCast
 * gives a non-null result for the requested type. Component.h is included after the class because
 * the two headers need each other, and the template bodies need both classes complete.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class RectTransform;
class Scene;

// A node of the scene tree: a name, an active flag, ordered children and components, and a transform.
class GameObject : public Object {
  public:
    // A new object with a plain transform (or a rectangle with CreateUI). Without a parent it becomes a
    // root of the scene being built, or else of the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr);
    // The first active object with this name in the loaded scenes.
    static GameObject* Find(std::string_view name);

    // Defined in the source file, where the types held by the unique_ptr members are complete.
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const { return rectTransform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    // A cached value: true only if this object and all its ancestors are switched on and it is not
    // being destroyed.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Adding a component can reallocate this vector, so walk it by index if the loop may run
    // callbacks.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Null for a scene root.
    GameObject* parent() const { return parent_; }
    bool destroyPending() const { return destroyPending_; }

  private:
    friend class Transform;
    friend class Lifecycle;
    friend class SceneManager;
    friend class Scene;

    // Private, so that objects come from Create or CreateUI and always get an owner through
    // Attach.
    GameObject(std::string name, bool withRect);
    static GameObject* Attach(std::unique_ptr<GameObject> object, Transform* parent);
    Component* AddComponentInternal(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void MoveToScene(Scene* target);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    // The object's own switch, kept while an ancestor is off, so switching the ancestor on
    // restores the earlier state.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    // While set, RefreshActiveInHierarchy keeps the object inactive whatever its own switch says.
    bool destroyPending_ = false;
    bool building_ = false;  // created by a recipe that has not finished
    // Not owning; the parent's children_ holds this object.
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    // Points into components_, which owns the transform.
    Transform* transform_ = nullptr;
    RectTransform* rectTransform_ = nullptr;  // transform_ when it is one
    // The transform is put in first, by the constructor, and ScheduleDestroy refuses to remove it
    // alone.
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/TypeCast.h"

namespace engine {

// Constructs the component from the arguments and attaches it. On an active object outside a
// build, Awake and OnEnable have already run when this returns, so values set on the result
// afterwards come too late for them.
template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Kept with its exact type, since AddComponentInternal returns only a Component pointer.
    T* raw = component.get();
    AddComponentInternal(std::move(component));
    return raw;
}

// Returns the first match in the order of attachment, whether or not it is enabled, or null.
template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* match = TypeCast<T>(c.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* match = TypeCast<T>(c.get())) out.push_back(match);
    }
    return out;
}

// Appends matches depth first, an object's own components before those of its children. With
// firstOnly, out must be empty on entry, because a non-empty list is the sign to stop.
template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    // Drops the whole subtree, since no descendant of an inactive object can be active.
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* match = TypeCast<T>(c.get())) {
            out.push_back(match);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        // Passes the stop upward, so that siblings of the branch with the match are not searched.
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

// Starts with this object itself and climbs to the root; inactive objects and disabled components
// count too.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* match = o->GetComponent<T>()) return match;
    }
    return nullptr;
}

}  // namespace engine
