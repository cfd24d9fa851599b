#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

namespace Farm {

// A character that idles by itself: it breathes (a slow stretch up and back) and now and then plays
// its idle animation. Its animator has the states "Empty", "ChickIdle", "ChickWalk" and "ChickJump"
// (the chick of Characters/Chick has them all).
class AnimatedEntity : public engine::Component {
  public:
    static constexpr float SPEED = 500;
    static constexpr const char* EMPTY_STATE = "Empty";
    static constexpr const char* IDLE_STATE = "ChickIdle";
    static constexpr const char* WALK_STATE = "ChickWalk";
    static constexpr const char* JUMP_STATE = "ChickJump";
    static constexpr float BREATH_STRETCH = 1.07f;
    static constexpr float BREATH_HALF_SECONDS = 1.0f;
    // Between one idle animation and the next, seconds.
    static constexpr float MIN_IDLE_PAUSE = 3.0f;
    static constexpr float MAX_IDLE_PAUSE = 7.0f;

    // Scene set-up; without it the first animator on the object or below it is taken when created.
    void SetAnimator(engine::Animator* animator);
    engine::Animator* animator() const { return _animator.get(); }
    bool IsIdling() const { return _idleRoutine.valid() && !_idleRoutine.isDone(); }

  protected:
    void Awake() override;
    // First enable: records the scale to breathe from and starts idling. Overrides call it first.
    void Start() override;

    void StartIdle();
    void StopIdle();
    // Plays the state from its start on layer 0 (nothing without an animator).
    void PlayState(std::string_view state);
    // One frame, then the length of the state the animator is in on layer 0.
    engine::Routine WaitForCurrentState();

    engine::Ref<engine::Animator> _animator;
    engine::Vector2 _startingScale{1, 1};

  private:
    engine::Routine Idle();
    void RestoreStartingScale();

    engine::RoutineHandle _idleRoutine;
    engine::RoutineHandle _idleScaleRoutine;
};

}  // namespace Farm
