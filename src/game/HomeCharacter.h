#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SkeletonAnimation;
}

namespace Home {

// The farmer on the home screen: waves hello, then invites the child to play, again and again
// until the scene is left.
class HomeCharacter : public engine::Component {
  public:
    static constexpr const char* HELLO_ANIMATION = "hello";
    static constexpr const char* TALK_ANIMATION = "talk1";
    static constexpr const char* HELLO_CLIP = "johnny_Hello";
    static constexpr const char* LETS_START_EVENT = "JohnnyLetsStart";

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine Greet();

    engine::Ref<engine::SkeletonAnimation> _character;
};

}  // namespace Home
