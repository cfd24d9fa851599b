/*
 * Keeps the focus of the cards in step with the carousel and starts the chosen game. Awake hands
 * the manager to the cards it collects, so that they can call Select and PlaySwipeSound; Start
 * then waits for the loader and glides to one card. Swipes arrive through onBeforeSnap, whereas a
 * tap on a side card switches the focus in the card itself. The index of the card to begin with is
 * kept in PlayerPrefs between visits.
 */
#include "game/SelectGameSceneManager.h"

#include <string>

#include "core/ScreenLoader.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/ui/SnapCarousel.h"
#include "game/SelectGameSceneButton.h"

namespace Farm {

namespace {

void PlaySound(const char* clip) {
    if (auto* sound = RiloCore::SoundManager::instance()) sound->Play(clip);
}

}  // namespace

SelectGameSceneManager::SelectGameSceneManager(engine::ui::SnapCarousel* scrollFocusController)
    : _scrollFocusController(scrollFocusController) {}

void SelectGameSceneManager::Awake() {
    if (!_scrollFocusController) {
        engine::Log::Error("SelectGameSceneManager has no carousel");
        return;
    }
    const engine::Ref<SelectGameSceneManager> self(this);
    _beforeSnapToken = _scrollFocusController->onBeforeSnap.Add([self](int target) {
        if (self) self->OnBeforeSnap(target);
    });
    // The order in which the cards are found becomes their order of turns for the entrance glide.
    for (SelectGameSceneButton* card :
         _scrollFocusController->gameObject()->GetComponentsInChildren<SelectGameSceneButton>()) {
        card->SetManager(this);
        _allButtons.emplace_back(card);
    }
}

void SelectGameSceneManager::OnDestroy() {
    if (_scrollFocusController) _scrollFocusController->onBeforeSnap.Remove(_beforeSnapToken);
}

void SelectGameSceneManager::Start() {
    StartRoutine(EnterScene());
}

engine::Routine SelectGameSceneManager::EnterScene() {
    // The glide starts once the screen has slid in.
    co_await engine::WaitWhile([] {
        const RiloCore::ScreenLoader* loader = RiloCore::ScreenLoader::instance();
        return loader && loader->IsLoadingScreen();
    });
    GlideToTheNextCardInTurn();
}

void SelectGameSceneManager::GlideToTheNextCardInTurn() {
    const int count = static_cast<int>(_allButtons.size());
    // An empty carousel ends here, before the remainder by count would divide by zero.
    if (count == 0 || !_scrollFocusController) return;
    // A stored value out of range (never written by us) still picks a card.
    const int index = (engine::PlayerPrefs::GetInt(FOCUS_INDEX_KEY, 0) % count + count) % count;
    SelectGameSceneButton* card = _allButtons[static_cast<size_t>(index)].get();
    if (!card) return;
    // Later cards lie farther off, yet the glide to them is quicker.
    const double previousDuration = _scrollFocusController->moveDuration;
    // With 4 cards the glide takes 1, 0.75, 0.5 or 0.25 seconds; index stays below count, so the
    // duration never reaches 0.
    const double duration = 1.0 - static_cast<double>(index) / count;
    // The card calls MoveTo inside the next call, so the special duration is set just around it
    // and put back for later moves.
    _scrollFocusController->moveDuration = duration;
    card->FocusOnMeForEnterSceneTween(duration);
    _scrollFocusController->moveDuration = previousDuration;
    // Saved for the next visit, wrapping after the last card: with 4 cards, 3 is followed by 0.
    engine::PlayerPrefs::SetInt(FOCUS_INDEX_KEY, (index + 1) % count);
}

void SelectGameSceneManager::OnBeforeSnap(int target) {
    const int current = _scrollFocusController->currentIndex();
    // Let go near where it was: the same card stays in focus, without a swish.
    if (target == current) return;
    engine::RectTransform* from = _scrollFocusController->point(current);
    engine::RectTransform* to = _scrollFocusController->point(target);
    if (SelectGameSceneButton* card = SelectGameSceneButton::At(from)) card->OnUnFocus();
    if (SelectGameSceneButton* card = SelectGameSceneButton::At(to)) card->OnFocus();
    PlaySwipeSound(from, to);
}

void SelectGameSceneManager::PlaySwipeSound(const engine::Transform* from, const engine::Transform* to) {
    // A missing end counts as -1, so a move from nowhere to the first card sounds like a swipe to
    // the right, and equal indices like one to the left.
    const int fromIndex = from ? from->GetSiblingIndex() : -1;
    const int toIndex = to ? to->GetSiblingIndex() : -1;
    PlaySound(toIndex > fromIndex ? SWIPE_RIGHT_SOUND : SWIPE_LEFT_SOUND);
}

bool SelectGameSceneManager::Select(GameType gameType) {
    const std::string scene(GameTypeName(gameType));
    // Checked before the sound, so a game without a scene makes no select sound; the card answers
    // the false by shaking its head.
    if (!engine::SceneManager::IsRegistered(scene)) {
        engine::Log::Info("Select: the game [" + scene + "] has no scene yet");
        return false;
    }
    PlaySound(SELECT_SOUND);
    if (RiloCore::ScreenLoader* loader = RiloCore::ScreenLoader::instance()) {
        loader->MoveToSceneInternal(scene, SLIDE_DURATION, RiloCore::ScreenTransition::Slide, nullptr,
                                    RiloCore::ScreenTransitionDirection::Right);
    }
    return true;
}

}  // namespace Farm
