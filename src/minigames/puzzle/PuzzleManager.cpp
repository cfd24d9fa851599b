#include "minigames/puzzle/PuzzleManager.h"

#include "core/FitContentToScreen.h"
#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"
#include "game/FarmUtils.h"
#include "game/GameProgressBar.h"
#include "game/GameProgressCharacter.h"
#include "minigames/puzzle/PuzzleDragDropManager.h"

namespace Puzzle {

void PuzzleManager::SetClickBlocker(engine::GameObject* clickBlocker) {
    _clickBlocker = clickBlocker;
}

void PuzzleManager::SetScreen(engine::RectTransform* screen) {
    _screen = screen;
}

void PuzzleManager::SetContent(engine::Transform* content) {
    _content = content;
}

void PuzzleManager::Awake() {
    _dragDropManager = GetComponent<PuzzleDragDropManager>();
    if (!_dragDropManager) {
        engine::Log::Error("PuzzleManager [" + name() + "] has no PuzzleDragDropManager beside it");
        return;
    }
    engine::Ref<PuzzleManager> self(this);
    _dragDropManager->OnGroupCompletedAction.Add([self](int group) {
        if (self) self->OnGroupCompleted(group);
    });
}

void PuzzleManager::Start() {
    GameBase::Start();
    const float scale = RiloCore::FitContentToScreen::Run(_content.get(), _screen.get(), nullptr,
                                                          RiloCore::FitContentToScreen::EffectType::XY);
    if (_dragDropManager) _dragDropManager->ScaleItemsBigImageInsidePanel(scale);
}

void PuzzleManager::OnGroupCompleted(int /*group*/) {
    if (!_progressBar) {
        engine::Log::Error("PuzzleManager [" + name() + "] has no progress bar");
        return;
    }
    const int progress = _progressBar->Proceed();
    SetClickBlockerActive(true);
    if (RiloCore::DragItemsPanel* panel = _dragDropManager ? _dragDropManager->Panel() : nullptr)
        panel->Hide();
    if (progress >= Farm::GameProgressBar::MAX_PROGRESS) {
        HideHomeButton();
        RiloCore::Utils::SetTimer(this, GAME_OVER_DELAY, [] { Farm::Utils::ShowGameOverScreen(); });
        return;
    }
    if (_progressCharacter) _progressCharacter->ShowWithBackground();
    RiloCore::Utils::SetTimer(this, NEXT_BOARD_DELAY, [this, progress] {
        // The next board is the group numbered like the stars earned so far.
        if (_dragDropManager) _dragDropManager->ShowForGroup(progress);
        RiloCore::Utils::SetTimer(this, GetGroupTransitionDuration(),
                                  [this] { SetClickBlockerActive(false); });
    });
}

void PuzzleManager::SetClickBlockerActive(bool active) {
    if (_clickBlocker) _clickBlocker->SetActive(active);
}

}  // namespace Puzzle
