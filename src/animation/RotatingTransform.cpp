/*
 * Turns the object by adding the set degrees in every update.
 */
#include "animation/RotatingTransform.h"

#include "engine/core/Transform.h"

namespace RiloCore {

void RotatingTransform::Update() {
    transform()->SetLocalRotation(transform()->localRotation() + _speed);
}

}  // namespace RiloCore
