#include "minigames/climbshapes/ClimbShapesManager.h"

#include "animation/MovingBackground.h"
#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"
#include "game/GameProgressBar.h"
#include "game/GameProgressCharacter.h"
#include "game/WalkersManager.h"
#include "minigames/climbshapes/ClimbShapesDragDropManager.h"

namespace ClimbShapes {

void ClimbShapesManager::SetClickBlocker(engine::GameObject* clickBlocker) {
    _clickBlocker = clickBlocker;
}

void ClimbShapesManager::SetMovingBackground(RiloCore::MovingBackground* background) {
    _movingBackground = background;
}

void ClimbShapesManager::SetScreen(engine::RectTransform* screen) {
    _screen = screen;
}

void ClimbShapesManager::Awake() {
    _dragDropManager = GetComponent<ClimbShapesDragDropManager>();
    _walkersManager = GetComponent<Farm::WalkersManager>();
    if (!_dragDropManager || !_walkersManager) {
        engine::Log::Error("ClimbShapesManager [" + name() +
                           "] needs a ClimbShapesDragDropManager and a WalkersManager beside it");
        return;
    }
    const engine::Ref<ClimbShapesManager> self(this);
    _dragDropManager->OnGroupCompletedAction.Add([self](int group) {
        if (self) self->OnGroupCompleted(group);
    });
}

void ClimbShapesManager::Start() {
    CoopGameBase::Start();
    if (!_movingBackground || !_screen) return;
    const float scale = Farm::FitSceneryIntoRoom(*_movingBackground, *_screen, _room);
    if (_dragDropManager) _dragDropManager->ScaleItemsBigImageInsidePanel(scale);
}

void ClimbShapesManager::OnGroupCompleted(int group) {
    if (group < LAST_STACK) {
        if (_progressBar) _progressBar->Proceed();
        if (_progressCharacter) _progressCharacter->ShowWithoutBackground();
    }
    SetClickBlockerActive(true);
    if (RiloCore::DragItemsPanel* panel = _dragDropManager ? _dragDropManager->Panel() : nullptr)
        panel->Hide();
    if (!_walkersManager) return;
    const engine::Ref<ClimbShapesManager> self(this);
    if (group >= LAST_STACK) {
        HideHomeButton();
        _walkersManager->TellWalkersToMoveAlongPathOfGroup(group, [self] {
            if (self && self->_walkersManager) self->ShowEndGameCoop(self->_walkersManager->WalkersCount());
        });
        return;
    }
    if (_movingBackground) _movingBackground->StartMovingInDirection({-1, 0, 0}, SCROLL_SPEED);
    _walkersManager->TellWalkersToMoveAlongPathOfGroup(group, [self, group] {
        if (!self) return;  // the scene was left meanwhile
        const float duration = static_cast<float>(self->GetGroupTransitionDuration());
        if (self->_movingBackground) self->_movingBackground->StopMovingInDirection();
        if (self->_dragDropManager) self->_dragDropManager->ShowForGroup(group + 1);
        if (self->_movingBackground) self->_movingBackground->MoveToPosition(group + 1, duration);
        RiloCore::Utils::SetTimer(self.get(), duration, [self] { self->SetClickBlockerActive(false); });
    });
}

void ClimbShapesManager::SetClickBlockerActive(bool active) {
    if (_clickBlocker) _clickBlocker->SetActive(active);
}

}  // namespace ClimbShapes
