/*
 * Describes one scene and owns its root objects. The public side is read-only; the friend classes
 * reach the roots and the loaded flag directly.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A loaded scene: its name, build index and root objects, in order.
class Scene : public Object {
  public:
    Scene(std::string name, int buildIndex);
    ~Scene() override;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

  private:
    friend class GameObject;
    friend class Transform;
    friend class SceneSystem;
    friend class Lifecycle;
    friend class SceneManager;

    std::string name_;
    // -1 for a scene outside the build list.
    int buildIndex_;
    // True from construction, before the recipe has run; SceneSystem::Unload clears it before the
    // roots are torn down.
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
