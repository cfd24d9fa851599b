#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// A recipe for a subtree: Instantiate creates the root and lets the recipe fill it in.
struct ObjectTemplate {
    std::string name;
    bool ui = false;  // the root carries a RectTransform
    std::function<void(GameObject& root)> build;
};

// The creation steps of the new subtree run when the recipe is done (unless an outer build is running).
GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
GameObject* Instantiate(const ObjectTemplate& objectTemplate, const Vector3& position, float rotation,
                        Transform* parent = nullptr);

// Deferred to the end of the frame (or later, by delay in seconds); destroys the children too.
void Destroy(GameObject* object, double delay = 0);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
