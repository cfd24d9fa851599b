#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class Collider2D;
class SceneSystem;
class World;

// Finds trigger contacts once a frame, in the trigger phase, and tells both sides when one begins
// (OnTriggerEnter2D) or ends (OnTriggerExit2D) through their ITriggerHandler components.
//
// A contact ends when the two stop overlapping, or when either collider is disabled or its object
// deactivated; both sides hear of it in the next trigger phase. A destroyed collider ends its
// contacts at once, in its destroy step, while its pointer is still good: the exit goes to every
// side that is not itself being destroyed (the survivor, and the collider's own object when only the
// collider was destroyed). Unloading a scene ends its contacts without notices inside it.
//
// Order is hierarchy order: exits first, in the order the contacts began, then enters by the
// hierarchy position of the pair; within a contact the side earlier in the hierarchy hears first.
class PhysicsSystem : public System {
  public:
    explicit PhysicsSystem(SceneSystem& scenes) : scenes_(scenes) {}

    // The world's physics system, installed for the trigger phase unless it is there already.
    static PhysicsSystem& Install(World& world);

    void RunPhase(FramePhase phase) override;
    size_t contactCount() const { return contacts_.size(); }
    void EndContactsOf(Collider2D& collider);

  private:
    struct Contact {
        Ref<Collider2D> first;  // earlier in the hierarchy when the contact began
        Ref<Collider2D> second;
    };

    void UpdateContacts();
    std::vector<Collider2D*> ActiveColliders();

    SceneSystem& scenes_;
    std::vector<Contact> contacts_;         // in the order they began
    std::vector<Collider2D*> inHierarchy_;  // the active objects' colliders, at collidersVersion_
    uint64_t collidersVersion_ = 0;
};

}  // namespace engine
