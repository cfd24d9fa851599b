#pragma once

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "minigames/crops/CropsDragApplyItemBase.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Crops {

// The rake: held, it tilts; rubbed over a rough bed it scratches back and forth, with a rake sound
// and a puff of dust every half second.
class CropsRake : public CropsDragApplyItemBase {
  public:
    static constexpr const char* ROTATE_TWEEN_NAME = "CropsRakeRotate";
    static constexpr const char* PICK_SOUND = "Pick Up Puzzle Piece from Bubble";
    static constexpr const char* RAKE_EVENT = "Rake";
    static constexpr const char* WORKING_BOOL = "Working";
    static constexpr float HELD_ANGLE = 20;
    static constexpr double ROTATE_DURATION = 0.3;
    static constexpr double PUFF_INTERVAL = 0.5;

    // Scene set-up.
    void SetAnimator(engine::Animator* animator);
    void SetDustPuff(engine::ObjectTemplate puff, engine::Transform* point);

    bool shouldWork() const { return _shouldWork; }

  protected:
    void OnItemPointerDown() override;
    void OnItemPointerUp() override;
    void StartApplyAnimation() override;
    void StopApplyAnimation() override;

  private:
    engine::Routine Working();
    void Rotate(float angle);
    void SpawnDustPuff();
    void SetWorking(bool working);

    engine::Ref<engine::Animator> _animator;
    engine::ObjectTemplate _dustPuff;
    engine::Ref<engine::Transform> _particleSystemPoint;
    bool _shouldWork = false;
    engine::RoutineHandle _working;
};

}  // namespace Crops
