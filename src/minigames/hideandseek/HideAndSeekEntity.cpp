/*
 * Runs one chick from its hiding place to the troop. After Start a routine loops between walking
 * out, waiting and walking back, until a tap while _isVisible is set ends it for good. From then
 * on _found stays true and the chick travels through WalkToPosition, first to the gathering place
 * and later on the manager's marches. A move is a linear tween, and its computed duration also
 * times the wait or the arrival callback that follows it.
 */
#include "minigames/hideandseek/HideAndSeekEntity.h"

#include <cmath>
#include <utility>

#include "core/ExtensionFunctions.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/ChickCharacter.h"
#include "minigames/hideandseek/HideAndSeekManager.h"

namespace HideAndSeek {

namespace {

void PlayEvent(const char* event) {
    if (auto* sound = RiloCore::SoundManager::instance()) sound->PlayEvent(event, 0);
}

}  // namespace

void HideAndSeekEntity::SetManager(HideAndSeekManager* manager) {
    _manager = manager;
}

void HideAndSeekEntity::Awake() {
    AnimatedEntity::Awake();
    _facing = transform()->Find(FACING_CHILD);
}

void HideAndSeekEntity::Start() {
    AnimatedEntity::Start();
    // Wherever the scene has put the chick by now becomes the hiding place that Hide walks back
    // to.
    _invisiblePosition = transform()->localPosition();
    // From its hiding place the chick looks the way it will come out.
    FitImageDirectionToDestination({_visiblePosition.x, _visiblePosition.y, 0});
    StartRoutine(HideAndShow(), "HideAndShow");
}

// The first peek starts 1 to 12 seconds after Start: up to 2 before the idle motion, which keeps
// the chicks out of step, then 1 to 10 in hiding. The loop has no exit of its own; StopEverything
// ends it when the chick is found.
engine::Routine HideAndSeekEntity::HideAndShow() {
    co_await engine::WaitForSeconds{engine::Random::Range(0.0f, MAX_FIRST_WAIT)};
    StartIdle();
    co_await engine::WaitForSeconds{engine::Random::Range(MIN_HIDDEN_SECONDS, MAX_HIDDEN_SECONDS)};
    for (;;) {
        co_await Show();
        co_await engine::WaitForSeconds{VISIBLE_SECONDS};
        co_await Hide();
        co_await engine::WaitForSeconds{engine::Random::Range(MIN_HIDDEN_SECONDS, MAX_HIDDEN_SECONDS)};
    }
}

engine::Routine HideAndSeekEntity::Show() {
    StopIdle();
    PlayState(WALK_STATE);
    co_await engine::WaitForSeconds{
        static_cast<float>(TweenTo({_visiblePosition.x, _visiblePosition.y, 0}, SHOW_SPEED))};
    StartIdle();
    // Set only once the walk is over, so a tap on the way out still counts as too early. A chick
    // that peeks 145 units aside and 24 down walks about 147 units, 0.73 seconds at SHOW_SPEED.
    _isVisible = true;
}

engine::Routine HideAndSeekEntity::Hide() {
    StopIdle();
    // Still findable while it turns to go back.
    co_await Turn();
    _isVisible = false;
    PlayState(WALK_STATE);
    FlipImage();
    co_await engine::WaitForSeconds{static_cast<float>(TweenTo(_invisiblePosition, SHOW_SPEED))};
    co_await Turn();
    // Undoes the flip made before the walk back, so the chick faces its way out again; Show relies
    // on this and does not turn it.
    FlipImage();
    StartIdle();
}

engine::Routine HideAndSeekEntity::Turn() {
    PlayState(Farm::ChickCharacter::TURN_STATE);
    co_await WaitForCurrentState();
}

void HideAndSeekEntity::OnPointerClick(const engine::ui::PointerEventData& /*eventData*/) {
    if (_found) {
        // A tap during a walk or a jump is swallowed without a sound.
        if (_reachedGatheringPosition && !_walking && !_jumpingForJoy) {
            _jumpingForJoy = true;
            _joyJump = StartRoutine(JumpForJoy());
        }
        return;
    }
    if (!_isVisible) {
        PlayEvent(NOT_YET_EVENT);
        return;
    }
    PlayEvent(FOUND_EVENT);
    // Ends HideAndShow, which would otherwise walk the found chick back into hiding. It must come
    // before OnFound is started, because it stops all the chick's routines.
    StopEverything();
    _found = true;
    StartRoutine(OnFound());
}

engine::Routine HideAndSeekEntity::JumpForJoy() {
    StopIdle();
    PlayEvent(FOUND_EVENT);
    PlayState(JUMP_STATE);
    co_await WaitForCurrentState();
    StartIdle();
    _jumpingForJoy = false;
}

void HideAndSeekEntity::StopJumpForJoy() {
    if (!_jumpingForJoy) return;
    // Left running, the jump would start the idle motion in the middle of the walk.
    StopRoutine(_joyJump);
    _jumpingForJoy = false;
}

engine::Routine HideAndSeekEntity::OnFound() {
    PlayState(JUMP_STATE);
    co_await WaitForCurrentState();
    const engine::Ref<HideAndSeekEntity> self(this);
    WalkToGatheringPosition([self] {
        if (!self) return;
        // Set before the manager is told: its check for chicks left on the screen skips only those
        // that have arrived, so this one would otherwise keep its own screen from being cleared.
        self->_reachedGatheringPosition = true;
        if (self->_manager) self->_manager->OnEntityFound();
    });
}

void HideAndSeekEntity::WalkToGatheringPosition(std::function<void()> onArrived) {
    PlayEvent(JOINS_GROUP_EVENT);
    if (!_manager) return;
    // Under the road first, so that the point is in the units the chick walks in.
    if (engine::Transform* road = _manager->Road()) transform()->SetParent(road, true);
    WalkToPosition(_manager->GetGatheringPosition(*this), 0, std::move(onArrived));
    // Comes after WalkToPosition because the drawing order is sorted by the destination stored
    // there.
    _manager->RefreshSiblingIndexesForFoundEntities();
}

void HideAndSeekEntity::WalkToPosition(engine::Vector3 position, float delay,
                                       std::function<void()> onArrived) {
    _lastWalkDestination = position;
    // Good for one run, since it moves onArrived out. The jump is stopped in here and not before
    // the delay, because a chick waiting to set off can still start one.
    auto walk = [this, position, onArrived = std::move(onArrived)]() mutable {
        StopJumpForJoy();
        _walking = true;
        StopIdle();
        FitImageDirectionToDestination(position);
        PlayState(WALK_STATE);
        TweenTo(position, WALK_SPEED, [this, onArrived = std::move(onArrived)] {
            _walking = false;
            StartIdle();
            if (onArrived) onArrived();
        });
    };
    if (delay > 0) {
        RiloCore::Utils::SetTimer(this, delay, std::move(walk));
    } else {
        walk();
    }
}

double HideAndSeekEntity::TweenTo(engine::Vector3 position, float speed) {
    // 800 units at WALK_SPEED take 2 seconds; a chick already at the position gets a duration of
    // 0.
    const double duration = engine::Vector3::Distance(transform()->localPosition(), position) / speed;
    engine::Tween::MoveLocal(gameObject(), position, duration).SetEase(engine::Ease::Linear);
    return duration;
}

void HideAndSeekEntity::TweenTo(engine::Vector3 position, float speed, std::function<void()> onArrived) {
    const double duration = TweenTo(position, speed);
    RiloCore::Utils::SetTimer(this, duration, std::move(onArrived));
}

void HideAndSeekEntity::FitImageDirectionToDestination(engine::Vector3 destination) {
    // A destination straight above or below is not to the right, so the chick turns left for it.
    const bool right = destination.x > transform()->localPosition().x;
    if (right != IsFacingRight()) FlipImage();
}

void HideAndSeekEntity::FlipImage() {
    if (!_facing) return;
    engine::Vector3 scale = _facing->localScale();
    scale.x = -scale.x;
    _facing->SetLocalScale(scale);
}

bool HideAndSeekEntity::IsFacingRight() const {
    return _facing && _facing->localScale().x > 0;
}

RiloCore::Bounds HideAndSeekEntity::GetBounds() const {
    return RiloCore::ExtensionFunctions::GetBounds(*gameObject()->rectTransform());
}

void HideAndSeekEntity::StopEverything() {
    StopIdle();
    StopAllRoutines();
    // The stopped jump can no longer clear this flag itself, and left set it would refuse later
    // jumps.
    _jumpingForJoy = false;
}

}  // namespace HideAndSeek
