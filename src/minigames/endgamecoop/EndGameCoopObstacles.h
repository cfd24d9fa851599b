#pragma once

#include "drag/ActionZoneBase.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace EndGameCoop {

// Mud on the way, dug away by the shovel in three looks: big, smaller, a few clods, gone.
class EndGameCoopMud : public RiloCore::ActionZoneBase {
  public:
    static constexpr double STEP_SECONDS = 1.0;

    // Scene set-up: the first look shown, the other two hidden.
    void SetSteps(engine::GameObject* step1, engine::GameObject* step2, engine::GameObject* step3);
    void Animate();

  private:
    engine::Routine AnimateInternal();

    engine::Ref<engine::GameObject> _step1, _step2, _step3;
};

// A fallen log across the way, sawn in two; the halves are pushed aside.
class EndGameCoopLog : public RiloCore::ActionZoneBase {
  public:
    static constexpr const char* BREAK_SOUND = "Log Breaks";
    static constexpr float SPLIT_DISTANCE = 140;
    static constexpr double SPLIT_DURATION = 0.5;

    // Scene set-up: the whole log shown, its halves hidden; sawdust that is off.
    void SetParts(engine::GameObject* fullLog, engine::GameObject* half1, engine::GameObject* half2);
    void SetParticleSystem(engine::ParticleSystem* sawdust) { _particleSystem = sawdust; }

    void ShowSplitParts();
    void AnimateSplit();
    void EmitParticles(bool emit);

  private:
    static void TweenAdd(engine::GameObject* part, engine::Vector2 amount);

    engine::Ref<engine::GameObject> _fullLog, _SplitLog1, _SplitLog2;
    engine::Ref<engine::ParticleSystem> _particleSystem;
};

// A broken ramp over a ditch, hammered whole again.
class EndGameCoopRamp : public RiloCore::ActionZoneBase {
  public:
    // Scene set-up: the broken ramp shown, the mended one hidden.
    void SetLooks(engine::GameObject* broken, engine::GameObject* fixed);
    void Fix();

  private:
    engine::Ref<engine::GameObject> _broken, _fixed;
};

}  // namespace EndGameCoop
