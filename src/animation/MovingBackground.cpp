/*
 * Slides a background by moving a temporary pivot instead of the background itself. MoveToPosition
 * puts the pivot on the chosen target, hangs the background under it and brings the pivot to the
 * parent's origin; a finishing step then hangs the background back and destroys the pivot. Start
 * does this once, without duration, for target 0. The steady scroll is a separate routine that
 * works on the background's own local position.
 */
#include "animation/MovingBackground.h"

#include <string>

#include "core/FitContentToScreen.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"

namespace RiloCore {

void MovingBackground::SetTargets(const std::vector<engine::RectTransform*>& targets) {
    _targets.assign(targets.begin(), targets.end());
}

void MovingBackground::Start() {
    // The layout pass of the frame that made the scene has placed every rectangle already.
    if (_scaleForScreen) ScaleForCurrentScreen();
    // Comes after the scaling, which can shift the targets this jump measures.
    MoveToPosition(0, 0);
}

void MovingBackground::ScaleForCurrentScreen() {
    const engine::RectTransform* first = _targets.empty() ? nullptr : _targets.front().get();
    FitContentToScreen::Run(transform(), _parent.get(), first, FitContentToScreen::EffectType::XY);
}

void MovingBackground::MoveToPosition(int index, float duration) {
    const int count = static_cast<int>(_targets.size());
    if (index < 0 || index >= count) {
        engine::Log::Error("_targets count is [" + std::to_string(count) + "] and the index requested is " +
                           std::to_string(index));
        return;
    }
    if (!_parent || !_targets[index]) {
        engine::Log::Error("MovingBackground [" + name() + "] has no parent or target " +
                           std::to_string(index));
        return;
    }
    // Read before the reparenting below, so that the pivot, and later the background again, take
    // the same place among the siblings.
    const int siblingIndex = transform()->GetSiblingIndex();
    engine::GameObject* pivot = engine::GameObject::CreateUI(HELPER_NAME, _parent.get());
    pivot->transform()->SetPosition(_targets[index]->position());
    pivot->transform()->SetSiblingIndex(siblingIndex);
    // Keeping the world position holds the picture still here. With the target at x 300 in the
    // parent and the background at -100, the pivot goes from 300 to 0 and the background ends at
    // -400.
    transform()->SetParent(pivot->transform(), true);

    engine::Ref<MovingBackground> self(this);
    engine::Ref<engine::GameObject> helper(pivot);
    // Can run long after this call returns, so it checks its references before using them.
    auto finish = [self, helper, siblingIndex] {
        if (self && self->_parent) {
            self->transform()->SetParent(self->_parent.get(), true);
            self->transform()->SetSiblingIndex(siblingIndex);
        }
        if (helper) engine::Destroy(helper.get());
    };
    if (duration > 0) {
        auto tween = _onlyMoveOnXAxis ? engine::Tween::MoveLocalX(pivot, 0, duration)
                                      : engine::Tween::MoveLocal(pivot, {0, 0, 0}, duration);
        tween.SetEase(engine::Ease::Linear);
        // The timer starts a frame after the tween, so the pivot stays until the tween has had its
        // full duration.
        Utils::ExecuteNextFrame(this, [self, duration, finish] {
            if (self) Utils::SetTimer(self.get(), duration, finish);
        });
        return;
    }
    engine::Vector3 origin{};
    // Keeping the pivot's own y and z limits the jump to x.
    if (_onlyMoveOnXAxis)
        origin = {0, pivot->transform()->localPosition().y, pivot->transform()->localPosition().z};
    pivot->transform()->SetLocalPosition(origin);
    finish();
}

void MovingBackground::StartMovingInDirection(engine::Vector3 direction, float speed) {
    _movingInDirectionRoutine = StartRoutine(Move(direction, speed));
}

void MovingBackground::StopMovingInDirection() {
    StopRoutine(_movingInDirectionRoutine);
    _movingInDirectionRoutine = {};
}

engine::Routine MovingBackground::Move(engine::Vector3 direction, float speed) {
    const engine::Vector3 step = direction * speed;
    while (true) {
        transform()->SetLocalPosition(transform()->localPosition() + step);
        co_await engine::NextFrame();
    }
}

}  // namespace RiloCore
