#include "game/StagedDropGame.h"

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
    engine::Ref<StagedDropGame> self(this);
    _stagesManager->OnGroupCompletedAction.Add([self](int group) {
        if (self) self->OnGroupCompleted(group);
    });
}

void StagedDropGame::Start() {
    GameBase::Start();
    const float scale = RiloCore::FitContentToScreen::Run(_content.get(), _screen.get(), nullptr,
                                                          RiloCore::FitContentToScreen::EffectType::XY);
    if (_stagesManager) _stagesManager->ScaleItemsBigImageInsidePanel(scale);
}

void StagedDropGame::OnGroupCompleted(int /*group*/) {
    if (!_progressBar) {
        engine::Log::Error("StagedDropGame [" + name() + "] has no progress bar");
        return;
    }
    const int progress = _progressBar->Proceed();
    SetClickBlockerActive(true);
    if (RiloCore::DragItemsPanel* panel = _stagesManager ? _stagesManager->Panel() : nullptr) panel->Hide();
    if (progress >= GameProgressBar::MAX_PROGRESS) {
        HideHomeButton();
        RiloCore::Utils::SetTimer(this, GameOverDelay(), [] { Utils::ShowGameOverScreen(); });
        return;
    }
    if (_progressCharacter) _progressCharacter->ShowWithBackground();
    RiloCore::Utils::SetTimer(this, NEXT_STAGE_DELAY, [this, progress] {
        // The next stage is the group numbered like the stars earned so far.
        if (_stagesManager) _stagesManager->ShowForGroup(progress);
        RiloCore::Utils::SetTimer(this, GetGroupTransitionDuration(),
                                  [this] { SetClickBlockerActive(false); });
    });
}

void StagedDropGame::SetClickBlockerActive(bool active) {
    if (_clickBlocker) _clickBlocker->SetActive(active);
}

}  // namespace Farm
