#pragma once

#include <functional>

#include "core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/IPointerClickHandler.h"
#include "game/AnimatedEntity.h"

namespace engine {
class Transform;
}

namespace HideAndSeek {

class HideAndSeekManager;

// A chick that hides behind the scenery and now and then walks out to peek. Tapped while it is out,
// it is found: it jumps for joy and runs to the gathering place; tapped while hidden or on its way
// out, it only earns the "not yet" sound. Tapped again while it waits with the others, it jumps for
// joy once more.
class HideAndSeekEntity : public Farm::AnimatedEntity, public engine::ui::IPointerClickHandler {
  public:
    static constexpr float SHOW_SPEED = 200;
    static constexpr float WALK_SPEED = 400;
    static constexpr float VISIBLE_SECONDS = 1.5f;
    static constexpr float MAX_FIRST_WAIT = 2;
    static constexpr float MIN_HIDDEN_SECONDS = 1;
    static constexpr float MAX_HIDDEN_SECONDS = 10;
    static constexpr const char* FOUND_EVENT = "ChickFound";
    static constexpr const char* JOINS_GROUP_EVENT = "ChickJoinsGroup";
    static constexpr const char* NOT_YET_EVENT = "NegativeFeedback";
    // The child that is mirrored; the chick's art faces right.
    static constexpr const char* FACING_CHILD = "Facing";

    // Scene set-up: where the chick shows itself, in its parent's units.
    void SetVisiblePosition(engine::Vector2 position) { _visiblePosition = position; }
    void SetManager(HideAndSeekManager* manager);

    engine::Vector2 visiblePosition() const { return _visiblePosition; }
    // Out of hiding and findable.
    bool IsVisible() const { return _isVisible; }
    bool Found() const { return _found; }
    bool ReachedGatheringPosition() const { return _reachedGatheringPosition; }
    engine::Vector3 LastWalkDestination() const { return _lastWalkDestination; }

    // Under the road, to a random point of the current gathering place; onArrived when there.
    void WalkToGatheringPosition(std::function<void()> onArrived);
    // To the local position after delay seconds, facing it, at WALK_SPEED.
    void WalkToPosition(engine::Vector3 position, float delay, std::function<void()> onArrived);
    // A linear move in local units; returns its time.
    double TweenTo(engine::Vector3 position, float speed);
    void TweenTo(engine::Vector3 position, float speed, std::function<void()> onArrived);
    void FitImageDirectionToDestination(engine::Vector3 destination);
    void FlipImage();
    bool IsFacingRight() const;
    RiloCore::Bounds GetBounds() const;
    // The idle motion, the hiding and showing, walks under way and timers all end.
    void StopEverything();

    void OnPointerClick(const engine::ui::PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine HideAndShow();
    engine::Routine Show();
    engine::Routine Hide();
    engine::Routine Turn();
    engine::Routine OnFound();
    engine::Routine JumpForJoy();
    void StopJumpForJoy();

    engine::Vector2 _visiblePosition;
    bool _isVisible = false;
    engine::Vector3 _invisiblePosition;
    engine::Ref<HideAndSeekManager> _manager;
    engine::Ref<engine::Transform> _facing;
    engine::Vector3 _lastWalkDestination;
    bool _found = false;
    bool _reachedGatheringPosition = false;
    bool _walking = false;
    engine::RoutineHandle _joyJump;
    bool _jumpingForJoy = false;
};

}  // namespace HideAndSeek
