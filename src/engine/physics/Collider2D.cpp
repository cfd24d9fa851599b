/*
 * Ends a collider's contacts during its destruction, provided the world has a physics system.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

void Collider2D::OnDestroy() {
    if (auto* physics = World::current().GetSystem<PhysicsSystem>()) physics->EndContactsOf(*this);
}

}  // namespace engine
