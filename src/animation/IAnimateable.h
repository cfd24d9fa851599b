#pragma once

namespace engine {
class GameObject;
}

namespace RiloCore {

// Something the animation helpers can animate through the scene object that carries its tweens.
class IAnimateable {
  public:
    virtual ~IAnimateable() = default;
    virtual engine::GameObject* GetGameObject() = 0;
};

}  // namespace RiloCore
