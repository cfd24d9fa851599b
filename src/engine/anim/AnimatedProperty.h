#pragma once

namespace engine {

// What a track of an animation state drives on its target object.
enum class AnimatedProperty {
    Position,  // local position
    Rotation,  // local z rotation, degrees
    Scale,     // local scale
    Alpha,     // the canvas group's alpha if the object has one, else its graphic's colour alpha
    Sprite,    // the image's sprite, stepped from key to key
};

}  // namespace engine
