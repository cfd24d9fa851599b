#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

// A scene is a recipe: a function that creates its objects. Objects created without a parent while it
// runs become the scene's roots; their creation steps run when the recipe is done.
using SceneRecipe = std::function<void(Scene&)>;

// Scene loading of the current world. Loads complete at the end of the frame (at once) or of a later
// frame (asynchronously); the loaded and unloaded notices follow.
class SceneManager {
  public:
    static void Register(std::string name, SceneRecipe recipe);
    static bool IsRegistered(std::string_view name);
    // The build list fixes the indices of scenes.
    static void SetBuildList(std::vector<std::string> names);
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(std::string_view name);  // -1 when not in the build list
    static std::string NameOfBuildIndex(int index);  // empty when out of range

    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (and a logged error) when the scene is unknown.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    static void DontDestroyOnLoad(GameObject* object);

    static Event<Scene*, LoadSceneMode>& sceneLoaded();
    static Event<Scene*>& sceneUnloaded();
    static Event<Scene*, Scene*>& activeSceneChanged();
};

}  // namespace engine
