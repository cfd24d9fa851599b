/*
 * Runs the course of the game from one callback: the drag manager reports a completed group, the
 * progress bar advances, and the value it returns decides between ending the game and a timed move
 * to the next group. Awake subscribes to the drag manager on the same object. Start fits the
 * scenery and passes the resulting scale on to the items, so the background, screen and room must
 * be set before it runs.
 */
#include "minigames/matchtools/MatchToolsManager.h"

#include "animation/MovingBackground.h"
#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"
#include "game/FarmUtils.h"
#include "game/GameProgressBar.h"
#include "game/GameProgressCharacter.h"
#include "minigames/matchtools/MatchToolsDragDropManager.h"

namespace MatchTools {

void MatchToolsManager::SetClickBlocker(engine::GameObject* clickBlocker) {
    _clickBlocker = clickBlocker;
}

void MatchToolsManager::SetMovingBackground(RiloCore::MovingBackground* background) {
    _movingBackground = background;
}

void MatchToolsManager::SetScreen(engine::RectTransform* screen) {
    _screen = screen;
}

void MatchToolsManager::Awake() {
    _dragDropManager = GetComponent<MatchToolsDragDropManager>();
    if (!_dragDropManager) {
        engine::Log::Error("MatchToolsManager [" + name() + "] has no MatchToolsDragDropManager beside it");
        return;
    }
    // The callback is kept by another component, so it holds a Ref and tests it on each call
    // instead of relying on a bare this.
    const engine::Ref<MatchToolsManager> self(this);
    _dragDropManager->OnGroupCompletedAction.Add([self](int group) {
        if (self) self->OnGroupCompleted(group);
    });
}

void MatchToolsManager::Start() {
    GameBase::Start();
    if (!_movingBackground || !_screen) return;
    const float scale = Farm::FitSceneryIntoRoom(*_movingBackground, *_screen, _room);
    if (_dragDropManager) _dragDropManager->ScaleItemsBigImageInsidePanel(scale);
}

void MatchToolsManager::OnGroupCompleted(int group) {
    if (!_progressBar) {
        engine::Log::Error("MatchToolsManager [" + name() + "] has no progress bar");
        return;
    }
    // The end of the game is read from the bar, not from the group's number, so the number of
    // walls and the bar's steps to MAX_PROGRESS must agree.
    const int progress = _progressBar->Proceed();
    if (progress != Farm::GameProgressBar::MAX_PROGRESS && _progressCharacter)
        _progressCharacter->ShowWithBackground();
    if (RiloCore::DragItemsPanel* panel = _dragDropManager ? _dragDropManager->Panel() : nullptr)
        panel->Hide();
    if (progress == Farm::GameProgressBar::MAX_PROGRESS) {
        HideHomeButton();
        RiloCore::Utils::SetTimer(this, GAME_OVER_DELAY, [] { Farm::Utils::ShowGameOverScreen(); });
        return;
    }
    const engine::Ref<MatchToolsManager> self(this);
    RiloCore::Utils::SetTimer(this, NEXT_WALL_DELAY, [self, group] {
        if (!self) return;
        // The blocker goes up before the slide starts and comes down after the same duration that
        // MoveToPosition is given. Completing group 0 shows group 1 and moves to position 1, so
        // groups and background targets must share one numbering.
        self->SetClickBlockerActive(true);
        RiloCore::Utils::SetTimer(self.get(), self->GetGroupTransitionDuration(),
                                  [self] { self->SetClickBlockerActive(false); });
        if (self->_dragDropManager) self->_dragDropManager->ShowForGroup(group + 1);
        if (self->_movingBackground)
            self->_movingBackground->MoveToPosition(group + 1,
                                                    static_cast<float>(self->GetGroupTransitionDuration()));
    });
}

void MatchToolsManager::SetClickBlockerActive(bool active) {
    if (_clickBlocker) _clickBlocker->SetActive(active);
}

}  // namespace MatchTools
