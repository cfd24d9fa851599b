/*
 * Moves a character along a path one tween at a time: MoveAlongPath() starts or queues a path,
 * BeginPath() waits out its delay, then WalkToCurrentPoint() and OnPointReached() alternate until
 * the points run out. A non-empty _points marks the walker as busy from the wait to the last
 * arrival, which makes new paths queue and taps be ignored. SetMode() ends a jump before it
 * changes the animation.
 */
#include "game/Walker.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"

namespace Farm {

engine::Event<> Walker::OnReachedLastTargetAction;

void Walker::Awake() {
    AnimatedEntity::Awake();
    _facing = transform()->Find(FACING_CHILD);
}

void Walker::SetOffset(engine::Vector3 offset, WalkersOffsetType offsetType) {
    _offset = offset;
    _offsetType = offsetType;
}

void Walker::MoveAlongPath(engine::Transform* pointsHolder, float delay, std::function<void()> onFinish) {
    // The start is kept as a moment, not a delay, so time spent in the queue counts: a delay of 2
    // seconds asked for with 3 still to walk is used up when its turn comes, and with 0.5 to walk
    // leaves 1.5.
    PendingPath path{{}, engine::Time::time() + std::max(0.0f, delay), std::move(onFinish)};
    if (pointsHolder) {
        for (int i = 0; i < pointsHolder->childCount(); ++i)
            path.points.emplace_back(pointsHolder->GetChild(i));
    }
    if (path.points.empty()) engine::Log::Error("Walker [" + name() + "] was given a path without points");
    if (IsWalking()) {
        // Asked during the walk-in of a stage finished quickly: this path follows the one under way.
        _waitingPaths.push_back(std::move(path));
        return;
    }
    BeginPath(std::move(path));
}

void Walker::BeginPath(PendingPath path) {
    _points = std::move(path.points);
    _pointsCounter = 0;
    _onFinish = std::move(path.onFinish);
    // A path without points is walked in no time, so that whoever waits for it hears of the end.
    if (_points.empty()) _points.emplace_back(transform());
    const double wait = path.startTime - engine::Time::time();
    if (wait > 0) {
        // The points are already set during this wait, so the walker counts as walking although it
        // still stands, and a jump begun earlier may go on until StartWalking().
        RiloCore::Utils::SetTimer(this, wait, [this] { StartWalking(); });
    } else {
        StartWalking();
    }
}

void Walker::StartWalking() {
    SetMode(Mode::Walk);
    WalkToCurrentPoint();
}

void Walker::SetMode(Mode mode) {
    // A jump left running would call StartIdle() in the middle of the walk. The stopped routine
    // can't lower the flag itself, and with the flag up later taps would be ignored.
    if (_jumpInProgress) {
        StopRoutine(_jumpRoutine);
        _jumpInProgress = false;
    }
    switch (mode) {
        case Mode::Walk:
            StopIdle();
            PlayState(WALK_STATE);
            return;
        case Mode::Idle:
            StartIdle();
            return;
    }
    engine::Log::Error("No case found for mode " + std::to_string(static_cast<int>(mode)));
}

void Walker::WalkToCurrentPoint() {
    engine::Transform* point = _points[_pointsCounter].get();
    engine::Vector3 destination = transform()->localPosition();
    if (point) {
        engine::Transform* parent = transform()->parent();
        // The tween works in the parent's space, so scrolling an ancestor shared with the points
        // doesn't pull the walker off its path.
        destination = parent ? parent->InverseTransformPoint(point->position()) : point->position();
    } else {
        engine::Log::Error("Walker [" + name() + "] lost a point of its path");
    }
    const bool last = _pointsCounter + 1 == static_cast<int>(_points.size());
    if (_offsetType == WalkersOffsetType::On || (_offsetType == WalkersOffsetType::LastTargetOnly && last))
        destination = destination + _offset;
    const engine::Vector3 from = transform()->localPosition();
    FaceTowards(destination.x - from.x);
    // The time follows the length of the leg to keep the speed steady: 250 units take 0.5 seconds.
    const double duration = engine::Vector3::Distance(from, destination) / SPEED;
    _walkInProgress = true;
    engine::Tween::MoveLocal(gameObject(), destination, duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { OnPointReached(); });
}

void Walker::OnPointReached() {
    _walkInProgress = false;
    if (++_pointsCounter < static_cast<int>(_points.size())) {
        WalkToCurrentPoint();
        return;
    }
    // The path is cleared and the walker set idle before the callbacks run, so that a callback can
    // start a new path at once and its walk animation isn't replaced by the idle one.
    _pointsCounter = 0;
    _points.clear();
    SetMode(Mode::Idle);
    // Moved out first, because a callback that starts a new path stores its own _onFinish.
    const std::function<void()> onFinish = std::move(_onFinish);
    _onFinish = nullptr;
    const engine::Ref<Walker> self(this);
    if (onFinish) onFinish();
    if (!OnReachedLastTargetAction.empty()) OnReachedLastTargetAction.Invoke();
    // A callback may have destroyed the walker or sent it off again; in the second case the queued
    // paths stay for the end of the new one.
    if (!self || _waitingPaths.empty() || IsWalking()) return;
    PendingPath next = std::move(_waitingPaths.front());
    _waitingPaths.pop_front();
    BeginPath(std::move(next));
}

void Walker::FaceTowards(float deltaX) {
    // Straight up or down keeps the side the walker was facing.
    if (!_facing || std::abs(deltaX) < 1) return;
    engine::Vector3 scale = _facing->localScale();
    // The sign is set on the absolute value, so facing the same way twice doesn't flip the picture
    // back.
    scale.x = deltaX < 0 ? -std::abs(scale.x) : std::abs(scale.x);
    _facing->SetLocalScale(scale);
}

void Walker::OnPointerClick(const engine::ui::PointerEventData& /*eventData*/) {
    if (IsWalking() || _jumpInProgress) return;
    _jumpInProgress = true;
    _jumpRoutine = StartRoutine(Jump());
}

engine::Routine Walker::Jump() {
    StopIdle();
    if (auto* sound = RiloCore::SoundManager::instance()) sound->PlayEvent(FOUND_EVENT, 0);
    PlayState(JUMP_STATE);
    co_await WaitForCurrentState();
    StartIdle();
    _jumpInProgress = false;
}

}  // namespace Farm
