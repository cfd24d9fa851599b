/*
 * Runs the tractor scene from start to finish. Awake finds the two managers on the same object and
 * subscribes to the completed group; Start makes the crops, blocks clicks and, after a short
 * delay, drives the tractor in, shows the panel and only then lets clicks through. When the crops
 * are loaded, OnGroupCompleted moves the progress bar on, sends the tractor away and schedules the
 * game-over screen.
 */
#include "minigames/cropstractor/CropsTractorManager.h"

#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "game/FarmUtils.h"
#include "game/GameProgressBar.h"
#include "minigames/cropstractor/CropsTractorDragDropManager.h"
#include "minigames/cropstractor/CropsTractorStorageManager.h"
#include "minigames/cropstractor/CropsTractorTractor.h"

namespace CropsTractor {

void CropsTractorManager::SetTractor(CropsTractorTractor* tractor) {
    _tractor = tractor;
}

void CropsTractorManager::SetClickBlocker(engine::GameObject* clickBlocker) {
    _clickBlocker = clickBlocker;
}

void CropsTractorManager::Awake() {
    ContinueGameBase::Awake();
    _storageManager = GetComponent<CropsTractorStorageManager>();
    _dragDropManager = GetComponent<CropsTractorDragDropManager>();
    if (!_storageManager || !_dragDropManager) {
        engine::Log::Error("CropsTractorManager [" + name() + "] is missing a manager beside it");
        return;
    }
    // The callbacks hold a Ref and test it before use, since they may run after this controller
    // has gone.
    engine::Ref<CropsTractorManager> self(this);
    _dragDropManager->OnGroupCompletedAction.Add([self](int group) {
        if (self) self->OnGroupCompleted(group);
    });
}

void CropsTractorManager::Start() {
    ContinueGameBase::Start();
    InstantiateDragDropItems(Theme);
    // Blocked before the timer is set, so the crops wait until the last callback below lifts the
    // blocker.
    SetClickBlockerActive(true);
    engine::Ref<CropsTractorManager> self(this);
    RiloCore::Utils::SetTimer(this, DRIVE_IN_DELAY, [self] {
        if (!self || !self->_tractor) return;
        self->_tractor->DriveIn([self] {
            if (!self || !self->_dragDropManager) return;
            self->_dragDropManager->ShowForGroup(0, [self] {
                if (self) self->SetClickBlockerActive(false);
            });
        });
    });
}

void CropsTractorManager::InstantiateDragDropItems(Crops::ThemeType theme) {
    if (!_storageManager || !_dragDropManager) return;
    if (const engine::ObjectTemplate* item = _storageManager->GetDragDropItemTemplate(theme))
        _dragDropManager->InstantiateItems(*item);
}

// The group number is ignored: the scene plays group 0 alone, so its completion ends the play.
void CropsTractorManager::OnGroupCompleted(int) {
    if (_progressBar) _progressBar->Proceed();
    if (RiloCore::DragItemsPanel* panel = _dragDropManager ? _dragDropManager->Panel() : nullptr)
        panel->Hide();
    if (_tractor) _tractor->StartDrivingOut();
    HideHomeButton();
    // The tractor has these 5 s to drive away before the game-over screen.
    RiloCore::Utils::SetTimer(this, GAME_OVER_DELAY, [] { Farm::Utils::ShowGameOverScreen(); });
}

void CropsTractorManager::SetClickBlockerActive(bool active) {
    if (_clickBlocker) _clickBlocker->SetActive(active);
}

}  // namespace CropsTractor
