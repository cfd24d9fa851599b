#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` around `offset`, in the object's local space: it moves, turns and scales
// with the object's transform.
class BoxCollider2D : public Collider2D {
  public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size_, Vector2 offset_ = {}) : size(size_) { offset = offset_; }

    Vector2 size{1, 1};

    WorldBox worldBox() const override;
};

}  // namespace engine
