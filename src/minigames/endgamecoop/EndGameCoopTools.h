#pragma once

#include "drag/DragActionItemBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace EndGameCoop {

class EndGameCoopLog;
class EndGameCoopMud;
class EndGameCoopRamp;

// What the three tools share: the pick-up sound, a picture with its animator, and the end of the
// action: the hold ends, the picture goes at once and the tool three seconds later.
class EndGameCoopTool : public RiloCore::DragActionItemBase {
  public:
    static constexpr const char* PICK_UP_SOUND = "Pick Up Puzzle Piece from Bubble";
    static constexpr double ACTION_SECONDS = 3.0;
    static constexpr double GONE_AFTER = 3.0;

    // Scene set-up: the animator on the tool's picture.
    void SetAnimator(engine::Animator* animator);
    engine::Animator* animator() const { return _animator.get(); }

  protected:
    void OnItemPointerDown() override;
    void PlayAction(const char* state);
    void FinishAction();

    engine::Ref<engine::Animator> _animator;
};

// Digs the mud away in four spadefuls.
class EndGameCoopShovel : public EndGameCoopTool {
  public:
    static constexpr const char* STATE = "EndGameCoopShovel";
    static constexpr const char* DIG_EVENT = "StickShovelInGround";
    static constexpr const char* REMOVE_EVENT = "RemoveGround";
    static constexpr int DIGS = 4;

    void SetParticleSystem(engine::ParticleSystem* dirt);

  protected:
    void Awake() override;
    void Start() override;
    float GetBigImageAsThumbScale() const override { return 0.8f; }
    void OnItemPointerDown() override;
    void OnItemPointerUp() override;
    void OnReachedActionPoint(RiloCore::ActionZoneBase& actionZone) override;

  private:
    engine::Routine AnimateShovel(engine::Ref<EndGameCoopMud> mud);

    engine::Ref<engine::ParticleSystem> _particleSystem;
    float _startingRotation = 0;
};

// Saws the log in two.
class EndGameCoopSaw : public EndGameCoopTool {
  public:
    static constexpr const char* STATE = "EndGameCoopSaw";
    static constexpr const char* SAWING_SOUND = "Hand Sawing Log Loop Slow";

  protected:
    void OnReachedActionPoint(RiloCore::ActionZoneBase& actionZone) override;
    void OnDestroy() override;

  private:
    engine::Routine AnimateSaw(engine::Ref<EndGameCoopLog> log);

    int _soundChannel = -1;
};

// Hammers the ramp whole.
class EndGameCoopHammer : public EndGameCoopTool {
  public:
    static constexpr const char* STATE = "EndGameCoopHammer";
    static constexpr const char* HAMMERING_SOUND = "Building";
    static constexpr float HAMMERING_PITCH = 0.7f;

    void SetParticleSystem(engine::ParticleSystem* sparks);

  protected:
    void OnReachedActionPoint(RiloCore::ActionZoneBase& actionZone) override;

  private:
    engine::Routine AnimateFix(engine::Ref<EndGameCoopRamp> ramp);

    engine::Ref<engine::ParticleSystem> _particleSystem;
};

}  // namespace EndGameCoop
