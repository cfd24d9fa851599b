#include "minigames/puzzle/PuzzleManager.h"

#include <algorithm>

#include "core/FitContentToScreen.h"
#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"
#include "game/FarmUtils.h"
#include "game/GameHud.h"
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

void PuzzleManager::SetContent(engine::Transform* content, const BoardRoom& room) {
    _content = content;
    _boardRoom = room;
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
    float scale = RiloCore::FitContentToScreen::Run(_content.get(), _screen.get(), nullptr,
                                                    RiloCore::FitContentToScreen::EffectType::XY);
    scale = KeepBoardInItsRoom(scale);
    if (_dragDropManager) _dragDropManager->ScaleItemsBigImageInsidePanel(scale);
}

// Covering the screen alone would, on squarer screens, push the board under the corner buttons, and
// on wide ones under the progress bar; the board is centred in the room left between bar and panel.
float PuzzleManager::KeepBoardInItsRoom(float scale) {
    const BoardRoom& room = _boardRoom;
    if (!_content || !_screen || room.framedBoard.x <= 0 || room.framedBoard.y <= 0) return scale;
    const engine::Vector2 screen = _screen->rect().size();
    const float width = screen.x - 2 * room.sides;
    const float height = screen.y - room.top - room.bottom;
    if (width <= 0 || height <= 0) return scale;
    scale = std::min({scale, width / room.framedBoard.x, height / room.framedBoard.y});
    _content->SetLocalScale({scale, scale, 1});
    if (auto* rect = _content->gameObject()->rectTransform()) {
        const float middleOfRoom = (room.bottom - room.top) / 2;
        rect->anchoredPosition = {0, middleOfRoom - room.boardPlace.y * scale};
    }
    return scale;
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
