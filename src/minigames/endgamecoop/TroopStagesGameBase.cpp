/*
 * Turns each finished drag stage into a walk of the troop and then into the next stage.
 * SetUpStages subscribes to the drag manager, OnGroupCompleted shuts out input and updates the
 * progress, and SendTroopOn starts the walk, whose arrival callback brings in the next group. The
 * click blocker stays on from completion until the transition timer runs out. The last stage
 * branches off to ShowEndGameCoop and leaves the blocker on.
 */
#include "minigames/endgamecoop/TroopStagesGameBase.h"

#include "animation/MovingBackground.h"
#include "core/Utils.h"
#include "drag/DragDropManagerBase.h"
#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"
#include "game/GameProgressBar.h"
#include "game/GameProgressCharacter.h"
#include "game/WalkersManager.h"

namespace Farm {

void TroopStagesGameBase::SetClickBlocker(engine::GameObject* clickBlocker) {
    _clickBlocker = clickBlocker;
}

void TroopStagesGameBase::SetMovingBackground(RiloCore::MovingBackground* background) {
    _movingBackground = background;
}

// Call it once: each call adds another handler to the drag manager's action. The handler holds a
// Ref, so a completion reported after this object is gone does nothing.
void TroopStagesGameBase::SetUpStages(RiloCore::DragDropManagerBase* stages) {
    _stages = stages;
    _walkersManager = GetComponent<WalkersManager>();
    if (!_stages || !_walkersManager) {
        engine::Log::Error("[" + name() + "] needs its drag manager and a WalkersManager beside it");
        return;
    }
    const engine::Ref<TroopStagesGameBase> self(this);
    _stages->OnGroupCompletedAction.Add([self](int group) {
        if (self) self->OnGroupCompleted(group);
    });
}

void TroopStagesGameBase::OnGroupCompleted(int group) {
    if (group < LAST_STAGE) {
        if (_progressBar) _progressBar->Proceed();
        if (_progressCharacter) _progressCharacter->ShowWithoutBackground();
    }
    SetClickBlockerActive(true);
    if (RiloCore::DragItemsPanel* panel = _stages ? _stages->Panel() : nullptr) panel->Hide();
    const double delay = SetOffDelay();
    // A delay of zero or less sends the troop off within this same call, without a timer.
    if (delay > 0) {
        RiloCore::Utils::SetTimer(this, delay, [this, group] { SendTroopOn(group); });
    } else {
        SendTroopOn(group);
    }
}

// On arrival after group 0 the scenery moves to position 1 and the items of group 1 are shown;
// after group 1 it is 2 for both. Group 2 has no next stage, so it passes the number of walkers,
// read on arrival, to the ending.
void TroopStagesGameBase::SendTroopOn(int group) {
    if (!_walkersManager) return;
    const engine::Ref<TroopStagesGameBase> self(this);
    if (group >= LAST_STAGE) {
        HideHomeButton();
        _walkersManager->TellWalkersToMoveAlongPathOfGroup(group, [self] {
            if (self && self->_walkersManager) self->ShowEndGameCoop(self->_walkersManager->WalkersCount());
        });
        return;
    }
    if (_movingBackground) _movingBackground->StartMovingInDirection({-1, 0, 0}, SCROLL_SPEED);
    _walkersManager->TellWalkersToMoveAlongPathOfGroup(group, [self, group] {
        if (!self) return;  // the scene was left meanwhile
        const float duration = self->StageTransitionDuration();
        if (self->_movingBackground) {
            // The scrolling started above has no end of its own, so it is stopped before the move
            // to a fixed position begins.
            self->_movingBackground->StopMovingInDirection();
            self->_movingBackground->MoveToPosition(group + 1, duration);
        }
        if (self->_stages) self->_stages->ShowForGroup(group + 1);
        // Input opens after the same duration the scenery's move was given, so the new items
        // cannot be grabbed while it still glides.
        RiloCore::Utils::SetTimer(self.get(), duration, [self] { self->SetClickBlockerActive(false); });
    });
}

void TroopStagesGameBase::SetClickBlockerActive(bool active) {
    if (_clickBlocker) _clickBlocker->SetActive(active);
}

}  // namespace Farm
