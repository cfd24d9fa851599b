/*
 * Forwards static calls to the SceneSystem of the current world, so no state is kept here and a
 * world must exist. Overloads taking a build index translate it to a name first. Loads and unloads
 * are only queued: true from LoadScene, or a non-null AsyncOperation, means that the request was
 * accepted. DontDestroyOnLoad does its own work, moving a whole tree into the persistent scene.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
SceneSystem& Scenes() {
    return World::current().scenes();
}

// Logs an error and returns an empty name for an index outside the build list; the overloads by
// index stop there.
std::string NameForIndex(int buildIndex) {
    const std::string name = SceneManager::NameOfBuildIndex(buildIndex);
    if (name.empty())
        Log::Error("Scene with build index [" + std::to_string(buildIndex) + "] is not in the build list");
    return name;
}
}  // namespace

void SceneManager::Register(std::string name, SceneRecipe recipe) {
    Scenes().Register(std::move(name), std::move(recipe));
}
bool SceneManager::IsRegistered(std::string_view name) {
    return Scenes().IsRegistered(name);
}
void SceneManager::SetBuildList(std::vector<std::string> names) {
    Scenes().SetBuildList(std::move(names));
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Scenes().buildList().size());
}
int SceneManager::BuildIndexOf(std::string_view name) {
    return Scenes().BuildIndexOf(name);
}

std::string SceneManager::NameOfBuildIndex(int index) {
    const auto& list = Scenes().buildList();
    // With three names in the list, 0 to 2 are valid, while -1 and 3 give an empty string.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : std::string();
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return Scenes().RequestLoad(name, mode, false) != nullptr;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const std::string name = NameForIndex(buildIndex);
    // An empty name must not reach the queue, where it marks an unload.
    return !name.empty() && LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Scenes().RequestLoad(name, mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const std::string name = NameForIndex(buildIndex);
    return name.empty() ? nullptr : LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    return Scenes().RequestUnload(scene);
}

// A name that is not loaded becomes a null scene, for which RequestUnload logs an error and
// returns null.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return Scenes().RequestUnload(GetSceneByName(name));
}

Scene* SceneManager::GetActiveScene() {
    return Scenes().activeScene();
}
bool SceneManager::SetActiveScene(Scene* scene) {
    return Scenes().SetActive(scene);
}

// Searches in load order, so of two loaded scenes with the same name the earlier one is found. The
// persistent scene is not searched.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : Scenes().loaded()) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

int SceneManager::sceneCount() {
    return static_cast<int>(Scenes().loaded().size());
}

Scene* SceneManager::GetSceneAt(int index) {
    const auto& loaded = Scenes().loaded();
    return index >= 0 && index < static_cast<int>(loaded.size()) ? loaded[index].get() : nullptr;
}

// Scenes own root objects only, so the whole tree around the object moves with it. A second call
// for the same tree does nothing.
void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    Scene& persistent = Scenes().persistentScene();
    if (root->scene_ == &persistent) return;
    auto& roots = root->scene_->roots_;
    const auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == root; });
    if (it == roots.end()) return;
    // Ownership passes on before the erase, which then removes just a null pointer. The two
    // vectors differ, so the push_back leaves the iterator valid.
    persistent.roots_.push_back(std::move(*it));
    roots.erase(it);
    Lifecycle::TreeChanged();
    root->MoveToScene(&persistent);
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Scenes().sceneLoaded;
}
Event<Scene*>& SceneManager::sceneUnloaded() {
    return Scenes().sceneUnloaded;
}
Event<Scene*, Scene*>& SceneManager::activeSceneChanged() {
    return Scenes().activeSceneChanged;
}

}  // namespace engine
