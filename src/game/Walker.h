#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "game/AnimatedEntity.h"

namespace engine {
class Transform;
}

namespace Farm {

// Formation modes of a troop (WalkersManager::OffsetType).
enum class WalkersOffsetType {
    Off = 0,             // every walker goes exactly to each point
    On = 1,              // every point is offset by the walker's place in the formation
    LastTargetOnly = 2,  // single file, spreading into the formation at the last point
};

// A character that walks along a path of points at a steady 500 units a second, facing where it
// goes, and jumps for joy when tapped while it stands. A path asked for while one is under way waits
// for it to end, so every path is walked and every callback comes.
class Walker : public AnimatedEntity, public engine::ui::IPointerClickHandler {
  public:
    enum class Mode { Idle = 0, Walk = 1 };

    static constexpr const char* FOUND_EVENT = "ChickFound";
    // The child that is mirrored to face left; the art faces right.
    static constexpr const char* FACING_CHILD = "Facing";

    // Raised by every walker that reaches the last point of a path.
    static engine::Event<> OnReachedLastTargetAction;

    // The children of pointsHolder, in order, are the points. The walk starts delay seconds after the
    // call, or when the path under way ends if that is later. onFinish runs at the last point, before
    // OnReachedLastTargetAction. A holder without children ends at once, after the delay.
    void MoveAlongPath(engine::Transform* pointsHolder, float delay, std::function<void()> onFinish);
    void SetOffset(engine::Vector3 offset, WalkersOffsetType offsetType);

    engine::Vector3 offset() const { return _offset; }
    WalkersOffsetType offsetType() const { return _offsetType; }
    // A path is being walked or waits for its start.
    bool IsWalking() const { return !_points.empty(); }
    bool IsJumping() const { return _jumpInProgress; }

    void OnPointerClick(const engine::ui::PointerEventData& eventData) override;

  protected:
    void Awake() override;

  private:
    struct PendingPath {
        std::vector<engine::Ref<engine::Transform>> points;
        double startTime;
        std::function<void()> onFinish;
    };

    void BeginPath(PendingPath path);
    void StartWalking();
    void SetMode(Mode mode);
    void WalkToCurrentPoint();
    void OnPointReached();
    void FaceTowards(float deltaX);
    engine::Routine Jump();

    std::vector<engine::Ref<engine::Transform>> _points;
    int _pointsCounter = 0;
    std::function<void()> _onFinish;
    engine::Vector3 _offset;
    WalkersOffsetType _offsetType = WalkersOffsetType::Off;
    bool _jumpInProgress = false;
    bool _walkInProgress = false;
    std::deque<PendingPath> _waitingPaths;
    engine::RoutineHandle _jumpRoutine;
    engine::Ref<engine::Transform> _facing;
};

}  // namespace Farm
