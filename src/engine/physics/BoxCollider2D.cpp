/*
 * Maps the four corners of the local rectangle to world space one by one, so that rotation and
 * scale carry over into the result.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Transform.h"

namespace engine {

WorldBox BoxCollider2D::worldBox() const {
    const Affine2D toWorld = transform()->localToWorld();
    const Vector2 half = size / 2;
    return {
        {toWorld.Apply(offset + Vector2{-half.x, -half.y}), toWorld.Apply(offset + Vector2{-half.x, half.y}),
         toWorld.Apply(offset + Vector2{half.x, half.y}), toWorld.Apply(offset + Vector2{half.x, -half.y})}};
}

}  // namespace engine
