#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SkeletonAnimation;
}

namespace GameOver {

// The farmer on the game-over scene: a thumbs-up and a cheer.
class GameOverCharacter : public engine::Component {
  public:
    static constexpr const char* THUMB_UP_ANIMATION = "thumb_up";
    static constexpr const char* CHEER_CLIP = "johnny_Woho";

  protected:
    void Awake() override;
    void Start() override { StartRoutine(Cheer()); }

  private:
    engine::Routine Cheer();

    engine::Ref<engine::SkeletonAnimation> _character;
};

}  // namespace GameOver
