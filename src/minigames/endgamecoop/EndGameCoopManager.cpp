/*
 * Steers the ending through callbacks. Start sends the troop in, its arrival brings out the tools,
 * and the completed group of obstacles advances the progress bar, hides the panel and sends the
 * troop onward; the end of that walk opens the game-over screen. The callbacks into this
 * controller hold a checked reference to it, because the objects that call them may fire after it
 * is gone.
 */
#include "minigames/endgamecoop/EndGameCoopManager.h"

#include "core/FitContentToScreen.h"
#include "core/WindowManager.h"
#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"
#include "game/FarmUtils.h"
#include "game/GameProgressBar.h"
#include "game/Walker.h"
#include "minigames/endgamecoop/EndGameCoopDragActionManager.h"
#include "minigames/endgamecoop/EndGameCoopPeekingChicks.h"
#include "minigames/endgamecoop/EndGameCoopWalkersManager.h"

namespace EndGameCoop {

void EndGameCoopManager::SetPeekingChicks(EndGameCoopPeekingChicks* chicks) {
    _peekingChicks = chicks;
}

void EndGameCoopManager::SetPlayfield(engine::Transform* content, engine::RectTransform* screen) {
    _content = content;
    _screen = screen;
}

void EndGameCoopManager::Awake() {
    ContinueGameBase::Awake();
    _dragActionManager = GetComponent<EndGameCoopDragActionManager>();
    _walkersManager = GetComponent<EndGameCoopWalkersManager>();
    // Only the subscription is skipped when a manager is missing; the later methods test each
    // manager for themselves.
    if (!_dragActionManager || !_walkersManager) {
        engine::Log::Error(
            "EndGameCoopManager [" + name() +
            "] needs an EndGameCoopDragActionManager and an EndGameCoopWalkersManager beside it");
        return;
    }
    const engine::Ref<EndGameCoopManager> self(this);
    _dragActionManager->OnGroupCompletedAction.Add([self](int group) {
        if (self) self->OnGroupCompleted(group);
    });
}

void EndGameCoopManager::Start() {
    ContinueGameBase::Start();
    const float scale = RiloCore::FitContentToScreen::Run(_content.get(), _screen.get(), nullptr,
                                                          RiloCore::FitContentToScreen::EffectType::XY);
    if (_dragActionManager) {
        _dragActionManager->ScaleItemsBigImageInsidePanel(scale);
        // The tools come when the troop has walked in.
        if (RiloCore::DragItemsPanel* panel = _dragActionManager->Panel()) panel->HideImmediately();
    }
    // The game before switched the back key off with its home button; here the child plays again,
    // so both work until the way is cleared.
    if (auto* windows = RiloCore::WindowManager::instance()) windows->IsBackButtonEnable = true;
    // The default is written back to the static field, so it stays there until ShowEndGameCoop
    // sets another number.
    if (WalkersAmount <= 0) WalkersAmount = DEFAULT_WALKERS_AMOUNT;
    if (!_walkersManager) return;
    const engine::Ref<EndGameCoopManager> self(this);
    // The scene already holds the first walker, so one fewer is asked for: a troop of 5 needs 4
    // more.
    _walkersManager->Init(WalkersAmount - 1, [self] {
        if (self) self->OnWalkedIn();
    });
}

void EndGameCoopManager::OnDestroy() {
    // The arrival event belongs to the Walker class and not to one walker, so it outlives this
    // scene and would keep the listener.
    if (_arrivalToken) Farm::Walker::OnReachedLastTargetAction.Remove(_arrivalToken);
    ContinueGameBase::OnDestroy();
}

void EndGameCoopManager::OnWalkedIn() {
    // Every obstacle is open from the start, so every tool is offered at once.
    if (_dragActionManager) _dragActionManager->ShowForGroup(0);
}

void EndGameCoopManager::OnGroupCompleted(int group) {
    if (_progressBar) _progressBar->Proceed();
    if (RiloCore::DragItemsPanel* panel = _dragActionManager ? _dragActionManager->Panel() : nullptr)
        panel->Hide();
    if (!_walkersManager) return;
    _walkersManager->CancelWalkersOffset();
    const engine::Ref<EndGameCoopManager> self(this);
    // Subscribing only now keeps arrivals of the walk-in from popping chicks. A token of 0 means
    // not yet subscribed; the test prevents a second listener, which would pop two chicks for one
    // arrival.
    if (!_arrivalToken)
        _arrivalToken = Farm::Walker::OnReachedLastTargetAction.Add([self] {
            if (self) self->OnWalkerReachedLastTarget();
        });
    HideHomeButton();
    _walkersManager->TellWalkersToMoveAlongPathOfGroup(group, [] { Farm::Utils::ShowGameOverScreen(); });
}

void EndGameCoopManager::OnWalkerReachedLastTarget() {
    if (_peekingChicks) _peekingChicks->ShowNext();
}

}  // namespace EndGameCoop
