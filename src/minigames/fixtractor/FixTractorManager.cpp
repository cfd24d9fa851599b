/*
 * Moves the game from stage to stage as the two drag managers report completed groups. Awake
 * subscribes to both, and Start fits the playfield to the screen and lifts the scenery clear of
 * the panel. Group numbers run on across the managers, so the next stage is group + 1: drop 0,
 * tools 1 to 3, drop 4. Input is blocked at each completion and freed by a timer, except at the
 * end of the game.
 */
#include "minigames/fixtractor/FixTractorManager.h"

#include "core/FitContentToScreen.h"
#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"
#include "game/FarmUtils.h"
#include "game/GameProgressBar.h"
#include "minigames/fixtractor/FixTractorDragActionManager.h"
#include "minigames/fixtractor/FixTractorDragDropManager.h"

namespace FixTractor {

void FixTractorManager::SetClickBlocker(engine::GameObject* clickBlocker) {
    _clickBlocker = clickBlocker;
}

// Start reads the screen, content and scenery once, so they must be set before it runs.
void FixTractorManager::SetScreen(engine::RectTransform* screen) {
    _screen = screen;
}

void FixTractorManager::SetContent(engine::Transform* content) {
    _content = content;
}

void FixTractorManager::SetScenery(engine::Transform* scenery, engine::RectTransform* tractor) {
    _scenery = scenery;
    _tractor = tractor;
}

void FixTractorManager::Awake() {
    _dragDropManager = GetComponent<FixTractorDragDropManager>();
    _dragActionManager = GetComponent<FixTractorDragActionManager>();
    if (!_dragDropManager || !_dragActionManager) {
        engine::Log::Error("FixTractorManager [" + name() + "] needs both drag managers beside it");
        return;
    }
    // The drag managers store these callbacks, so they reach the controller through a Ref that is
    // tested on each call.
    engine::Ref<FixTractorManager> self(this);
    _dragDropManager->OnGroupCompletedAction.Add([self](int group) {
        if (self) self->OnDropGroupCompleted(group);
    });
    _dragActionManager->OnGroupCompletedAction.Add([self](int group) {
        if (self) self->OnActionGroupCompleted(group);
    });
}

void FixTractorManager::Start() {
    GameBase::Start();
    const float scale = RiloCore::FitContentToScreen::Run(_content.get(), _screen.get(), nullptr,
                                                          RiloCore::FitContentToScreen::EffectType::XY);
    // The tools too, so that they are drawn at the tractor's scale.
    if (_dragDropManager) _dragDropManager->ScaleItemsBigImageInsidePanel(scale);
    if (_dragActionManager) _dragActionManager->ScaleItemsBigImageInsidePanel(scale);
    // Must follow the fit, since it compares world positions that the fit changes.
    KeepTractorAbovePanel();
}

void FixTractorManager::KeepTractorAbovePanel() {
    RiloCore::DragItemsPanel* panel = _dragDropManager ? _dragDropManager->Panel() : nullptr;
    if (!_scenery || !_tractor || !_content || !panel || !panel->rectTransform()) return;
    const float panelTop = panel->rectTransform()->GetWorldCorners()[1].y;
    const float tractorBottom = _tractor->GetWorldCorners()[0].y;
    const float scale = _content->lossyScale().y;
    if (tractorBottom >= panelTop || scale <= 0) return;
    engine::Vector3 place = _scenery->localPosition();
    // The gap is in world units and the local position in the content's, hence the division: a
    // panel top at 200, a tractor bottom at 140 and a scale of 0.5 raise the scenery by 120.
    place.y += (panelTop - tractorBottom) / scale;
    _scenery->SetLocalPosition(place);
}

bool FixTractorManager::IsSetUp() const {
    if (_progressBar && _dragDropManager && _dragActionManager && _dragDropManager->Panel() &&
        _dragActionManager->Panel())
        return true;
    engine::Log::Error("FixTractorManager [" + name() + "] has no progress bar, drag managers or panels");
    return false;
}

void FixTractorManager::OnDropGroupCompleted(int group) {
    if (!IsSetUp()) return;
    RiloCore::DragItemsPanel* panel = _dragDropManager->Panel();
    SetClickBlockerActive(true);
    if (_progressBar->Proceed() >= Farm::GameProgressBar::MAX_PROGRESS) {
        // No timer is set on this path, so the blocker stays up while the panel hides and the
        // game-over screen opens.
        HideHomeButton();
        panel->Hide([] { Farm::Utils::ShowGameOverScreen(); });
        return;
    }
    panel->Hide([this, group] {
        if (_dragActionManager) _dragActionManager->ShowForGroup(group + 1);
    });
    UnblockAfterTransition();
}

void FixTractorManager::OnActionGroupCompleted(int group) {
    if (!IsSetUp()) return;
    SetClickBlockerActive(true);
    // Groups 1 and 2 pass straight to the next tool without a star. Group 3 goes on below to earn
    // one and bring back the parts.
    if (group < LAST_TOOL_GROUP) {
        _dragActionManager->ChangeToGroup(group + 1);
        UnblockAfterTransition();
        return;
    }
    _progressBar->Proceed();
    _dragActionManager->Panel()->Hide([this, group] {
        if (_dragDropManager) _dragDropManager->ShowForGroup(group + 1);
    });
    UnblockAfterTransition();
}

// Counts from the moment of the call, alongside the panel change, not from the end of Hide.
void FixTractorManager::UnblockAfterTransition() {
    RiloCore::Utils::SetTimer(this, GetGroupTransitionDuration(), [this] { SetClickBlockerActive(false); });
}

void FixTractorManager::SetClickBlockerActive(bool active) {
    if (_clickBlocker) _clickBlocker->SetActive(active);
}

}  // namespace FixTractor
