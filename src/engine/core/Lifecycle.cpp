/*
 * Drives components from Awake to OnDestroy. Activation wakes and enables a subtree and queues
 * first starts; RunStarts, the update passes and ProcessDestroys then work through started
 * components and queued destroys. Flags on each component record which steps have run, so that
 * nested calls from callbacks don't repeat them. Callbacks may change the tree at nearly any
 * point, which is why loops go by index, over copies or through Ref handles.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"

namespace engine {

int64_t Lifecycle::currentFrame() const {
    return routines_.clock().frameCount();
}

void Lifecycle::MarkBuilding(GameObject& object) {
    object.building_ = true;
    TreeChanged();
    built_.emplace_back(&object);
}

void Lifecycle::EndBuild() {
    // Builds can nest; only the end of the outermost one wakes the objects.
    if (--buildDepth_ > 0) return;
    const auto built = std::move(built_);
    built_.clear();
    std::vector<GameObject*> tops;
    for (const auto& ref : built) {
        GameObject* object = ref.get();
        // Keeps just the topmost new objects, as Activate reaches their children itself. This
        // needs the parents' building_ flags, so they are cleared only afterwards.
        if (object && !(object->parent_ && object->parent_->building_)) tops.push_back(object);
    }
    for (const auto& ref : built) {
        if (GameObject* object = ref.get()) object->building_ = false;
    }
    TreeChanged();
    for (GameObject* top : tops) {
        // An inactive top is left asleep; SetActive wakes it later.
        if (top->activeInHierarchy_) Activate(*top);
    }
}

// Wakes and enables an object's components in order, then its active children. It may run again on
// the same object, because finished steps are skipped by their flags.
void Lifecycle::Activate(GameObject& object) {
    if (object.building_) return;
    // By index, because Awake or OnEnable may add components and reallocate the vector.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (!object.activeInHierarchy_) return;  // an earlier creation step switched it off again
        Component& c = *object.components_[i];
        if (!c.awoken_) {
            // Set before the call, so a nested activation from within Awake does not run it twice.
            c.awoken_ = true;
            c.Awake();
        }
        // Awake may have switched the object or component off, or already enabled the component,
        // so everything is checked again.
        if (object.activeInHierarchy_ && c.enabled_ && !c.enabledNotified_) EnableComponent(c);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        if (child.activeInHierarchy_) Activate(child);
    }
}

void Lifecycle::Deactivate(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.enabledNotified_) DisableComponent(c);
        // DisableComponent leaves routines alone, so they are ended here, also for components that
        // were disabled already.
        routines_.StopAll(&c);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        // Tests the object's own flag because SetActive has already cleared activeInHierarchy_ for
        // the whole subtree. A child that was off itself has nothing to undo.
        if (child.activeSelf_) Deactivate(child);
    }
}

void Lifecycle::ComponentAdded(Component& c) {
    GameObject& owner = *c.owner_;
    // Awake is only postponed: Activate catches up when the build ends or the object is switched
    // on.
    if (owner.building_ || !owner.activeInHierarchy_) return;
    c.awoken_ = true;
    c.Awake();
    if (owner.activeInHierarchy_ && c.enabled_ && !c.enabledNotified_) EnableComponent(c);
}

void Lifecycle::ComponentEnabledChanged(Component& c) {
    TreeChanged();
    GameObject& owner = *c.owner_;
    // A component that is not awake yet needs no call now, since Activate reads enabled_ later.
    if (owner.building_ || !owner.activeInHierarchy_ || !c.awoken_) return;
    if (c.enabled_ && !c.enabledNotified_) {
        EnableComponent(c);
    } else if (!c.enabled_ && c.enabledNotified_) {
        DisableComponent(c);
    }
}

void Lifecycle::EnableComponent(Component& c) {
    // Set before OnEnable, so a component that disables itself there still gets its OnDisable.
    c.enabledNotified_ = true;
    c.OnEnable();
    // Switching off and on before the first start queues a second entry; RunStarts drops it
    // through started_.
    if (!c.started_) pendingStarts_.push_back({&c, currentFrame()});
}

void Lifecycle::DisableComponent(Component& c) {
    c.enabledNotified_ = false;
    c.OnDisable();
}

void Lifecycle::RunStarts(int64_t frame) {
    std::vector<PendingStart> due;
    std::vector<PendingStart> later;
    // Only entries from earlier frames are due: a component enabled in frame 7 starts in a call
    // for frame 8, not 7.
    for (auto& pending : pendingStarts_) (pending.frame < frame ? due : later).push_back(std::move(pending));
    // Stored before any Start runs, so components enabled by a Start are queued for later and not
    // lost.
    pendingStarts_ = std::move(later);
    for (const auto& pending : due) {
        Component* c = pending.component.get();
        // One that was switched off again starts when it is next enabled.
        if (!c || c->started_ || c->destroyPending_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        // CollectStarted lists started components only, so its cached lists are now out of date.
        TreeChanged();
        c->Start();
    }
}

// Walks the live vectors, so fn must not add or remove objects or components; callers that run
// callbacks collect first.
template <class Fn>
void Lifecycle::ForEachActiveIn(GameObject& object, Fn& fn) const {
    if (!object.activeInHierarchy_ || object.building_) return;
    for (const auto& c : object.components_) fn(*c);
    for (const auto& child : object.children_) ForEachActiveIn(*child, fn);
}

template <class Fn>
void Lifecycle::ForEachActive(Fn&& fn) const {
    for (Scene* scene : scenes_->UpdateOrder()) {
        for (const auto& root : scene->roots_) ForEachActiveIn(*root, fn);
    }
}

// Returns the cached list while the tree version is unchanged and walks the scenes only after a
// change. The member pointer chooses the flag, so both update passes share this code.
const std::vector<Component*>& Lifecycle::CollectStarted(UpdateList& list, bool Component::*takes) {
    if (list.version == treeVersion_) return list.components;
    list.components.clear();
    ForEachActive([&](Component& c) {
        if (c.started_ && c.enabled_ && c.*takes) list.components.push_back(&c);
    });
    list.version = treeVersion_;
    return list.components;
}

void Lifecycle::RunUpdate() {
    for (Component* c : CollectStarted(updates_, &Component::takesUpdate_)) {
        // Checked again for each component, since an earlier Update in this pass may have switched
        // it off or scheduled its destruction.
        if (c->isActiveAndEnabled() && !c->destroyPending_) c->Update();
    }
}

void Lifecycle::RunLateUpdate() {
    for (Component* c : CollectStarted(lateUpdates_, &Component::takesLateUpdate_)) {
        if (c->isActiveAndEnabled() && !c->destroyPending_) c->LateUpdate();
    }
}

// Collects the targets before notifying them, so callbacks can change the tree. Destroyed targets
// are skipped, but one disabled by an earlier callback is still notified.
void Lifecycle::Broadcast(const std::function<void(Component&)>& notify) {
    std::vector<Ref<Component>> targets;
    ForEachActive([&](Component& c) {
        if (c.awoken_ && c.enabled_) targets.emplace_back(&c);
    });
    for (const auto& target : targets) {
        if (Component* c = target.get()) notify(*c);
    }
}

void Lifecycle::SendApplicationPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Lifecycle::SendApplicationFocus(bool focused) {
    Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Lifecycle::SendLowMemory() {
    Broadcast([](Component& c) { c.OnLowMemory(); });
}

void Lifecycle::ScheduleDestroy(GameObject& object, double atTime) {
    delayedDestroys_.push_back({&object, atTime});
}

void Lifecycle::ScheduleDestroy(Component& component) {
    // An object relies on its transform for life, so the transform goes only with the object.
    if (&component == component.owner_->transform()) {
        Log::Error("Can't destroy the Transform of [" + component.owner_->name() + "]");
        return;
    }
    component.destroyPending_ = true;
    componentDestroys_.emplace_back(&component);
}

void Lifecycle::ProcessDestroys(double now) {
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        if (!d.object) return true;
        // The tolerance absorbs rounding: ten steps of 0.1 add up to just under 1.0, yet a destroy
        // due at 1.0 still happens then.
        if (d.atTime > now + 1e-9) return false;
        d.object->destroyPending_ = true;
        objectDestroys_.push_back(d.object);
        return true;
    });
    // OnDisable and OnDestroy may schedule more component destroys, so this repeats until the
    // queues are empty. Objects scheduled by callbacks wait in delayedDestroys_ for the next call.
    while (!objectDestroys_.empty() || !componentDestroys_.empty()) {
        const auto components = std::move(componentDestroys_);
        componentDestroys_.clear();
        for (const auto& ref : components) {
            if (Component* c = ref.get()) DestroyComponentNow(*c);
        }
        const auto objects = std::move(objectDestroys_);
        objectDestroys_.clear();
        for (const auto& ref : objects) {
            if (GameObject* o = ref.get()) DestroySteps(*o);
        }
        // A separate pass, so every OnDestroy of the batch can still reach the other dying
        // objects. Freeing a parent frees its children too, and their refs then give null.
        for (const auto& ref : objects) {
            if (GameObject* o = ref.get()) Free(*o);
        }
    }
}

void Lifecycle::DestroyComponentNow(Component& c) {
    if (c.enabledNotified_) DisableComponent(c);
    routines_.StopAll(&c);
    if (c.awoken_) c.OnDestroy();
    auto& list = c.owner_->components_;
    // This frees c, so only its address is compared and nothing below may use it.
    std::erase_if(list, [&c](const auto& p) { return p.get() == &c; });
    TreeChanged();
}

void Lifecycle::MarkDying(GameObject& object) {
    object.destroyPending_ = true;
    for (const auto& child : object.children_) MarkDying(*child);
}

void Lifecycle::DestroySteps(GameObject& object) {
    // Comes before the marking, so OnDisable runs while the object still counts as active.
    if (object.activeInHierarchy_) Deactivate(object);
    MarkDying(object);
    object.RefreshActiveInHierarchy();
    CallOnDestroy(object);
}

void Lifecycle::CallOnDestroy(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // Needed for objects that skipped Deactivate and for routines started by OnDisable or an
        // earlier OnDestroy.
        routines_.StopAll(&c);
        // A component that never woke gets no OnDestroy either.
        if (c.awoken_) c.OnDestroy();
    }
    for (size_t i = 0; i < object.children_.size(); ++i) CallOnDestroy(*object.children_[i]);
}

void Lifecycle::Free(GameObject& object) {
    auto& holder = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    auto it = std::find_if(holder.begin(), holder.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == holder.end()) return;
    // Taken out before erasing, so the object dies at the end of the function, when the holder no
    // longer lists it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    holder.erase(it);
    TreeChanged();
}

void Lifecycle::TeardownRoots(std::vector<std::unique_ptr<GameObject>>& roots) {
    // Indexing, because destroy steps may still add roots, which go too.
    for (size_t i = 0; i < roots.size(); ++i) DestroySteps(*roots[i]);
    // Freed only after all destroy steps, so one root's callbacks can still reach the others.
    roots.clear();
    TreeChanged();
}

}  // namespace engine
