#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace Farm {

// The farmer who pops up from below his place to cheer after a stage, optionally over a dark
// backdrop. From his first enable he waits OUT_OF_SCREEN_Y below the place the scene gave him. The
// component runs the show, so it sits on an object that stays active (a holder of both).
class GameProgressCharacter : public engine::Component {
  public:
    static constexpr float OUT_OF_SCREEN_Y = -620;
    // Alpha of the backdrop while he shows.
    static constexpr float BACKGROUND_ALPHA = 157.0f / 255.0f;

    // Each takes 2.6 s (with the backdrop) or 2.4 s from the call until he is hidden again.
    void ShowWithBackground();
    void ShowWithoutBackground();

    // Scene set-up: the farmer's player (on his rig's object) and the backdrop (a graphic or a
    // canvas group on it is faded).
    void SetCharacter(engine::SkeletonAnimation* character);
    void SetBackground(engine::GameObject* background);

  protected:
    void Start() override;

  private:
    void Show(bool withBackground);
    engine::Routine ShowRoutine(bool withBackground);
    void FadeBackground(float alpha, double duration);

    engine::Ref<engine::SkeletonAnimation> _character;
    engine::Ref<engine::GameObject> _background;
    float _characterStartPositionY = 0;
    float _characterOutPositionY = 0;
};

}  // namespace Farm
