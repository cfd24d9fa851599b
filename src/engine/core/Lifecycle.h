#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class RoutineScheduler;
class Scene;
class SceneSystem;

// Runs the component lifecycle: creation and enable steps on activation, the first-frame step,
// update passes in hierarchy order, and deferred destruction.
class Lifecycle {
  public:
    explicit Lifecycle(RoutineScheduler& routines) : routines_(routines) {}
    void SetScenes(SceneSystem* scenes) { scenes_ = scenes; }

    // While building (a template or a scene recipe), creation steps wait until the build is done.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }
    void MarkBuilding(GameObject& object);

    // An object became active in the hierarchy (or was created so): creation and enable steps.
    void Activate(GameObject& root);
    // An object stopped being active in the hierarchy: disable steps, routines end.
    void Deactivate(GameObject& root);
    void ComponentAdded(Component& component);
    void ComponentEnabledChanged(Component& component);

    void RunStarts(int64_t frame);
    void RunUpdate();
    void RunLateUpdate();

    void ScheduleDestroy(GameObject& object, double atTime);
    void ScheduleDestroy(Component& component);
    void ProcessDestroys(double now);
    // Tears a scene's roots down at once (scene unload, quit): disable and destroy steps, then frees them.
    void TeardownRoots(std::vector<std::unique_ptr<GameObject>>& roots);

    // Whatever changes which components the update passes reach, or in what order, says so here
    // (objects and components added, freed, moved, switched on or off, started), so that a frame in
    // which nothing of the kind happened reuses the last update list instead of walking every object.
    static void TreeChanged() { ++treeVersion_; }
    // Changes with every such change: a list collected at one version holds while it lasts.
    static uint64_t treeVersion() { return treeVersion_; }

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendLowMemory();

  private:
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void DestroySteps(GameObject& object);
    void CallOnDestroy(GameObject& object);
    static void MarkDying(GameObject& object);
    void Broadcast(const std::function<void(Component&)>& notify);
    void DestroyComponentNow(Component& component);
    int64_t currentFrame() const;
    template <class Fn>
    void ForEachActive(Fn&& fn) const;
    template <class Fn>
    void ForEachActiveIn(GameObject& object, Fn& fn) const;
    void Free(GameObject& object);
    struct UpdateList {
        std::vector<Component*> components;  // reused every pass
        uint64_t version = 0;                // the tree version they were collected at
    };
    // The started, enabled components of active objects, leaving out those whose type has no such
    // step (`takes` false).
    const std::vector<Component*>& CollectStarted(UpdateList& list, bool Component::*takes);

    RoutineScheduler& routines_;
    SceneSystem* scenes_ = nullptr;
    int buildDepth_ = 0;
    struct PendingStart {
        Ref<Component> component;
        int64_t frame;
    };
    std::vector<PendingStart> pendingStarts_;
    std::vector<Ref<GameObject>> built_;
    static inline uint64_t treeVersion_ = 1;
    UpdateList updates_;
    UpdateList lateUpdates_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double atTime;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<GameObject>> objectDestroys_;
    std::vector<Ref<Component>> componentDestroys_;
};

}  // namespace engine
