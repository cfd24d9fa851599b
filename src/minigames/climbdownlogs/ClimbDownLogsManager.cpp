#include "minigames/climbdownlogs/ClimbDownLogsManager.h"

#include "animation/MovingBackground.h"
#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"
#include "game/GameProgressBar.h"
#include "game/GameProgressCharacter.h"
#include "game/WalkersManager.h"
#include "minigames/climbdownlogs/ClimbDownLogsDragDropManager.h"

namespace ClimbDownLogs {

void ClimbDownLogsManager::SetClickBlocker(engine::GameObject* clickBlocker) {
    _clickBlocker = clickBlocker;
}

void ClimbDownLogsManager::SetMovingBackground(RiloCore::MovingBackground* background) {
    _movingBackground = background;
}

void ClimbDownLogsManager::Awake() {
    _dragDropManager = GetComponent<ClimbDownLogsDragDropManager>();
    _walkersManager = GetComponent<Farm::WalkersManager>();
    if (!_dragDropManager || !_walkersManager) {
        engine::Log::Error("ClimbDownLogsManager [" + name() +
                           "] needs a ClimbDownLogsDragDropManager and a WalkersManager beside it");
        return;
    }
    const engine::Ref<ClimbDownLogsManager> self(this);
    _dragDropManager->OnGroupCompletedAction.Add([self](int group) {
        if (self) self->OnGroupCompleted(group);
    });
}

void ClimbDownLogsManager::OnGroupCompleted(int group) {
    if (group < LAST_PILE) {
        if (_progressBar) _progressBar->Proceed();
        if (_progressCharacter) _progressCharacter->ShowWithoutBackground();
    }
    SetClickBlockerActive(true);
    if (RiloCore::DragItemsPanel* panel = _dragDropManager ? _dragDropManager->Panel() : nullptr)
        panel->Hide();
    if (!_walkersManager) return;
    const engine::Ref<ClimbDownLogsManager> self(this);
    if (group >= LAST_PILE) {
        HideHomeButton();
        _walkersManager->TellWalkersToMoveAlongPathOfGroup(group, [self] {
            if (self && self->_walkersManager) self->ShowEndGameCoop(self->_walkersManager->WalkersCount());
        });
        return;
    }
    if (_movingBackground) _movingBackground->StartMovingInDirection({-1, 0, 0}, SCROLL_SPEED);
    _walkersManager->TellWalkersToMoveAlongPathOfGroup(group, [self, group] {
        if (!self) return;  // the scene was left meanwhile
        if (self->_movingBackground) {
            self->_movingBackground->StopMovingInDirection();
            self->_movingBackground->MoveToPosition(group + 1, GROUP_TRANSITION_DURATION);
        }
        if (self->_dragDropManager) self->_dragDropManager->ShowForGroup(group + 1);
        RiloCore::Utils::SetTimer(self.get(), GROUP_TRANSITION_DURATION,
                                  [self] { self->SetClickBlockerActive(false); });
    });
}

void ClimbDownLogsManager::SetClickBlockerActive(bool active) {
    if (_clickBlocker) _clickBlocker->SetActive(active);
}

}  // namespace ClimbDownLogs
