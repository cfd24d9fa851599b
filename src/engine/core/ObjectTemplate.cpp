/*
 * Turns templates into object subtrees and passes destroy requests to the current world's
 * lifecycle. Both Instantiate forms share Build, which differs only in whether a placement is
 * given.
 */
#include "engine/core/ObjectTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {
GameObject* Build(const ObjectTemplate& objectTemplate, Transform* parent, const Vector3* position,
                  float rotation) {
    Lifecycle& lifecycle = World::current().lifecycle();
    // Opened before the root exists, so creation steps wait until the recipe has filled the
    // subtree and the placement is set.
    lifecycle.BeginBuild();
    GameObject* root = objectTemplate.ui ? GameObject::CreateUI(objectTemplate.name, parent)
                                         : GameObject::Create(objectTemplate.name, parent);
    // A template without a recipe yields a bare root; calling an empty std::function would throw.
    if (objectTemplate.build) objectTemplate.build(*root);
    // Applied after the recipe, so a given placement overrides one the recipe set on the root.
    if (position) {
        root->transform()->SetPosition(*position);
        root->transform()->SetRotation(rotation);
    }
    lifecycle.EndBuild();
    return root;
}
}  // namespace

GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    return Build(objectTemplate, parent, nullptr, 0);
}

GameObject* Instantiate(const ObjectTemplate& objectTemplate, const Vector3& position, float rotation,
                        Transform* parent) {
    return Build(objectTemplate, parent, &position, rotation);
}

void Destroy(GameObject* object, double delay) {
    // The delay becomes an absolute due time on the Time::time() clock. Null is ignored.
    if (object) World::current().lifecycle().ScheduleDestroy(*object, Time::time() + delay);
}

void Destroy(Component* component) {
    if (component) World::current().lifecycle().ScheduleDestroy(*component);
}

void DontDestroyOnLoad(GameObject* object) {
    SceneManager::DontDestroyOnLoad(object);
}

}  // namespace engine
