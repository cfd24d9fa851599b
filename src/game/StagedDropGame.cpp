/*
 * Runs a drop game from stage to stage, driven by the drop manager's group-completed event. Awake
 * finds the manager and subscribes, Start fits the playfield, and from then on each completed
 * group advances the progress bar, whose count decides between the next group and the end of the
 * game. Two timers in a row pace the change of stage, and the click blocker stays up across both.
 * The screen and content have to be set before Start, which measures them.
 */
#include "game/StagedDropGame.h"

#include <algorithm>

#include "core/FitContentToScreen.h"
#include "core/Utils.h"
#include "drag/DragDropManagerBase.h"
#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"
#include "game/FarmUtils.h"
#include "game/GameProgressBar.h"
#include "game/GameProgressCharacter.h"

namespace Farm {

void StagedDropGame::SetClickBlocker(engine::GameObject* clickBlocker) {
    _clickBlocker = clickBlocker;
}

void StagedDropGame::SetScreen(engine::RectTransform* screen) {
    _screen = screen;
}

void StagedDropGame::SetContent(engine::Transform* content) {
    _content = content;
}

void StagedDropGame::Awake() {
    _stagesManager = GetComponent<RiloCore::DragDropManagerBase>();
    if (!_stagesManager) {
        engine::Log::Error("StagedDropGame [" + name() + "] has no drop manager beside it");
        return;
    }
    // The manager holds this callback, so it keeps a Ref that can be tested instead of a bare
    // pointer to a controller that may be gone.
    engine::Ref<StagedDropGame> self(this);
    _stagesManager->OnGroupCompletedAction.Add([self](int group) {
        if (self) self->OnGroupCompleted(group);
    });
}

void StagedDropGame::Start() {
    GameBase::Start();
    float scale = RiloCore::FitContentToScreen::Run(_content.get(), _screen.get(), nullptr,
                                                    RiloCore::FitContentToScreen::EffectType::XY);
    // The panel's big pictures must get the final scale, after the board's room has reduced it, or
    // a dragged item would not match the playfield.
    scale = KeepBoardInItsRoom(scale);
    if (_stagesManager) _stagesManager->ScaleItemsBigImageInsidePanel(scale);
}

// Covering the screen alone would, on squarer screens, push the board under the corner buttons, and
// on wide ones under the progress bar; the board is centred in the room left between bar and panel.
float StagedDropGame::KeepBoardInItsRoom(float scale) {
    const BoardRoom& room = _boardRoom;
    // An unset room has a board of zero size, which would divide by zero below; the covering scale
    // then stands.
    if (!_content || !_screen || room.framedBoard.x <= 0 || room.framedBoard.y <= 0) return scale;
    const engine::Vector2 screen = _screen->rect().size();
    const float width = screen.x - 2 * room.sides;
    const float height = screen.y - room.top - room.bottom;
    if (width <= 0 || height <= 0) return scale;
    // The room can only shrink the playfield. With a 1260 x 945 screen, sides 130, top 100, bottom
    // 200 and a board of 1000 x 600, the room is 1000 x 645, so a covering scale of 1.2 drops to
    // 1.
    scale = std::min({scale, width / room.framedBoard.x, height / room.framedBoard.y});
    _content->SetLocalScale({scale, scale, 1});
    if (auto* rect = _content->gameObject()->rectTransform()) {
        // Both heights are measured from the screen's middle, y up. In the same example the room's
        // middle is at 50, while a board resting on the panel has its centre at 200 + (600 - 945)
        // / 2 = -172.5 + 200 = 27.5.
        const float middleOfRoom = (room.bottom - room.top) / 2;
        const float onPanel = room.bottom + (room.framedBoard.y * scale - screen.y) / 2;
        // The board's own offset grows with the scale, so it is taken off scaled; this brings the
        // board, not the playfield's centre, to the chosen height.
        rect->anchoredPosition = {0, (room.onPanel ? onPanel : middleOfRoom) - room.boardPlace.y * scale};
    }
    return scale;
}

void StagedDropGame::OnGroupCompleted(int /*group*/) {
    if (!_progressBar) {
        engine::Log::Error("StagedDropGame [" + name() + "] has no progress bar");
        return;
    }
    const int progress = _progressBar->Proceed();
    // Blocked before the panel goes, so no new drag can begin during the change of stage.
    SetClickBlockerActive(true);
    if (RiloCore::DragItemsPanel* panel = _stagesManager ? _stagesManager->Panel() : nullptr) panel->Hide();
    // The last stage returns from here without a timer to lift the blocker, so input stays blocked
    // until the game-over screen.
    if (progress >= GameProgressBar::MAX_PROGRESS) {
        HideHomeButton();
        RiloCore::Utils::SetTimer(this, GameOverDelay(), [] { Utils::ShowGameOverScreen(); });
        return;
    }
    if (_progressCharacter) _progressCharacter->ShowWithBackground();
    RiloCore::Utils::SetTimer(this, NEXT_STAGE_DELAY, [this, progress] {
        // The next stage is the group numbered like the stars earned so far.
        if (_stagesManager) _stagesManager->ShowForGroup(progress);
        // Started only once the next group is offered, so input returns NEXT_STAGE_DELAY plus the
        // transition's duration after the group was completed.
        RiloCore::Utils::SetTimer(this, GetGroupTransitionDuration(),
                                  [this] { SetClickBlockerActive(false); });
    });
}

void StagedDropGame::SetClickBlockerActive(bool active) {
    if (_clickBlocker) _clickBlocker->SetActive(active);
}

}  // namespace Farm
