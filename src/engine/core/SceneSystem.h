#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Lifecycle;

// The world's scenes: recipes, the build list, the loaded scenes and the queue of pending loads.
class SceneSystem {
  public:
    explicit SceneSystem(Lifecycle& lifecycle);
    ~SceneSystem();

    void Register(std::string name, SceneRecipe recipe);
    bool IsRegistered(std::string_view name) const;
    void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    int BuildIndexOf(std::string_view name) const;

    std::shared_ptr<AsyncOperation> RequestLoad(std::string_view name, LoadSceneMode mode, bool async);
    std::shared_ptr<AsyncOperation> RequestUnload(Scene* scene);
    // Carries out the loads and unloads that are due; the last step of a frame.
    void ProcessPending(int64_t frame);

    Scene* activeScene() const { return active_; }
    bool SetActive(Scene* scene);
    // Where a new root object goes: the scene whose recipe runs, else the active scene.
    Scene* targetForNewRoots() const;
    Scene& persistentScene() { return *persistent_; }
    // Loaded scenes in load order, without the persistent one.
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return loaded_; }
    // Every scene in update order: the persistent one first.
    std::vector<Scene*> UpdateOrder() const;
    void UnloadEverything();

    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;

  private:
    struct Pending {
        std::string name;  // empty for an unload
        LoadSceneMode mode;
        Ref<Scene> unloadTarget;
        std::shared_ptr<AsyncOperation> operation;
    };
    void Load(const Pending& pending);
    void Unload(Scene* scene);

    Lifecycle& lifecycle_;
    std::map<std::string, SceneRecipe, std::less<>> recipes_;
    std::vector<std::string> buildList_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    bool processing_ = false;
    std::vector<Pending> pending_;
};

}  // namespace engine
