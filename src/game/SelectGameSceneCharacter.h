#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SkeletonAnimation;
}

namespace Farm {

// The farmer beside the carousel, who keeps inviting the child to pick a game.
class SelectGameSceneCharacter : public engine::Component {
  public:
    static constexpr const char* TALK_ANIMATION = "talk1";
    static constexpr const char* LETS_START_EVENT = "JohnnyLetsStart";

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine Invite();

    engine::Ref<engine::SkeletonAnimation> _character;
};

}  // namespace Farm
