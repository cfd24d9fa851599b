#include "minigames/passbridge/PassBridgeManager.h"

#include "animation/MovingBackground.h"
#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "game/GameProgressBar.h"
#include "game/GameProgressCharacter.h"
#include "game/WalkersManager.h"
#include "minigames/passbridge/PassBridgeDragDropManager.h"

namespace PassBridge {

void PassBridgeManager::SetClickBlocker(engine::GameObject* clickBlocker) {
    _clickBlocker = clickBlocker;
}

void PassBridgeManager::SetMovingBackground(RiloCore::MovingBackground* background) {
    _movingBackground = background;
}

void PassBridgeManager::Awake() {
    _dragDropManager = GetComponent<PassBridgeDragDropManager>();
    _walkersManager = GetComponent<Farm::WalkersManager>();
    if (!_dragDropManager || !_walkersManager) {
        engine::Log::Error("PassBridgeManager [" + name() +
                           "] needs a PassBridgeDragDropManager and a "
                           "WalkersManager beside it");
        return;
    }
    const engine::Ref<PassBridgeManager> self(this);
    _dragDropManager->OnGroupCompletedAction.Add([self](int group) {
        if (self) self->OnGroupCompleted(group);
    });
}

void PassBridgeManager::OnGroupCompleted(int group) {
    if (group < LAST_BRIDGE) {
        if (_progressBar) _progressBar->Proceed();
        if (_progressCharacter) _progressCharacter->ShowWithoutBackground();
    }
    SetClickBlockerActive(true);
    if (RiloCore::DragItemsPanel* panel = _dragDropManager ? _dragDropManager->Panel() : nullptr)
        panel->Hide();
    RiloCore::Utils::SetTimer(this, SET_OFF_DELAY, [this, group] { CrossBridge(group); });
}

void PassBridgeManager::CrossBridge(int group) {
    if (!_walkersManager) return;
    const engine::Ref<PassBridgeManager> self(this);
    if (group >= LAST_BRIDGE) {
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
            self->_movingBackground->MoveToPosition(group + 1,
                                                    static_cast<float>(self->GetGroupTransitionDuration()));
        }
        if (self->_dragDropManager) self->_dragDropManager->ShowForGroup(group + 1);
        RiloCore::Utils::SetTimer(self.get(), self->GetGroupTransitionDuration(),
                                  [self] { self->SetClickBlockerActive(false); });
    });
}

void PassBridgeManager::SetClickBlockerActive(bool active) {
    if (_clickBlocker) _clickBlocker->SetActive(active);
}

}  // namespace PassBridge
