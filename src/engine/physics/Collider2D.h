#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/WorldBox.h"

namespace engine {

// A 2D shape on an object that takes part in trigger contacts while it is enabled and its object is
// active. Two colliders make contact when they overlap and at least one of them is a trigger;
// colliders on the same object never touch each other. Solid collisions are not simulated.
class Collider2D : public Component {
  public:
    bool isTrigger = true;
    Vector2 offset;  // centre of the shape in the object's local space

    virtual WorldBox worldBox() const = 0;

  protected:
    // The contacts of a destroyed collider end at once, while both sides still exist.
    void OnDestroy() override;
};

}  // namespace engine
