#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
}

namespace RiloCore {

// A wide landscape that slides so that one of its marked places comes to its parent's origin, or
// scrolls steadily while characters march.
class MovingBackground : public engine::Component {
  public:
    static constexpr const char* HELPER_NAME = "MovingBackgroundHelper";

    // Scene set-up. The first target is also the part that must cover the screen.
    void SetParent(engine::RectTransform* parent) { _parent = parent; }
    void SetTargets(const std::vector<engine::RectTransform*>& targets);
    void SetScaleForScreen(bool scale) { _scaleForScreen = scale; }
    void SetOnlyMoveOnXAxis(bool onlyX) { _onlyMoveOnXAxis = onlyX; }

    // Brings the target to the parent's origin, the whole background moving with it; at once for a
    // duration of 0, else linearly over the duration.
    void MoveToPosition(int index, float duration);
    void StartMovingInDirection(engine::Vector3 direction, float speed);
    void StopMovingInDirection();
    // Adds direction times speed (units per frame) to the local position every frame until stopped.
    engine::Routine Move(engine::Vector3 direction, float speed);
    void ScaleForCurrentScreen();

    // The steady move under way; a controller that starts Move itself may keep its handle here.
    engine::RoutineHandle& movingInDirectionRoutine() { return _movingInDirectionRoutine; }

  protected:
    void Start() override;

  private:
    bool _scaleForScreen = false;
    bool _onlyMoveOnXAxis = false;
    engine::Ref<engine::RectTransform> _parent;
    std::vector<engine::Ref<engine::RectTransform>> _targets;
    engine::RoutineHandle _movingInDirectionRoutine;
};

}  // namespace RiloCore
