/*
 * Turns taps and focus changes on a carousel card into preview playback, carousel moves and scene
 * starts. OnFocus prepares the clip once; when it is ready, OnVideoPrepared shows the frames and
 * plays them, and OnUnFocus pauses. _isFocused ties these together, since both the preparation and
 * the entrance timer finish later and must find out whether the card still has the focus. Taps
 * have no effect until the manager is set.
 */
#include "game/SelectGameSceneButton.h"

#include <filesystem>
#include <system_error>

#include "animation/TweenUtils.h"
#include "core/ScreenLoader.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SnapCarousel.h"
#include "game/SelectGameSceneManager.h"

namespace Farm {

namespace {

bool IsMoving() {
    const RiloCore::ScreenLoader* loader = RiloCore::ScreenLoader::instance();
    return loader && loader->IsLoadingScreen();
}

}  // namespace

SelectGameSceneButton::SelectGameSceneButton(GameType gameType, engine::VideoPlayer* videoPlayer)
    : _gameType(gameType), _videoPlayer(videoPlayer) {}

SelectGameSceneButton* SelectGameSceneButton::At(const engine::Transform* point) {
    return point ? point->gameObject()->GetComponent<SelectGameSceneButton>() : nullptr;
}

void SelectGameSceneButton::Awake() {
    ButtonBase::Awake();
    _dynamicScrollPoint = rectTransform();
    if (!_videoPlayer) return;
    _videoImage = _videoPlayer->GetComponent<engine::ui::RawImage>();
    // The handler tests this Ref before use and OnDestroy removes it by its token, so the player
    // may outlive the card.
    const engine::Ref<SelectGameSceneButton> self(this);
    _preparedToken = _videoPlayer->prepareCompleted.Add([self] {
        if (self) self->OnVideoPrepared();
    });
}

void SelectGameSceneButton::OnDestroy() {
    if (_videoPlayer) _videoPlayer->prepareCompleted.Remove(_preparedToken);
    ButtonBase::OnDestroy();
}

bool SelectGameSceneButton::HasPreview() const {
    if (!_videoPlayer || !_videoPlayer->clip) return false;
    // The error_code overload makes a missing or unreadable file come out as false instead of an
    // exception.
    std::error_code error;
    return std::filesystem::is_regular_file(_videoPlayer->clip->file, error);
}

void SelectGameSceneButton::OnClick() {
    if (IsMoving() || !_manager) return;
    engine::ui::SnapCarousel* carousel = _manager->MyScrollFocusController();
    if (!carousel) return;
    const int current = carousel->currentIndex();
    if (carousel->IndexOf(transform()) == current) {
        if (!_manager->Select(_gameType)) ShakeHead();
        return;
    }
    // The old centre card pauses before this one takes the focus, and both happen before the
    // carousel is told to move, while current still names the old card.
    engine::RectTransform* from = carousel->point(current);
    if (SelectGameSceneButton* centred = At(from)) centred->OnUnFocus();
    OnFocus();
    _manager->PlaySwipeSound(from, transform());
    carousel->MoveTo(carousel->IndexOf(transform()));
}

// A game still to come answers a small hand all the same: the card shakes its head, softly.
void SelectGameSceneButton::ShakeHead() {
    // Taps during a shake are dropped, so shakes and their sounds don't pile up.
    if (engine::Tween::IsTweening(gameObject(), SHAKE_TWEEN)) return;
    StartRoutine(
        TweenUtils::Jiggle(gameObject(), SHAKE_ANGLE, SHAKE_SWINGS, SHAKE_SWING_SECONDS, SHAKE_TWEEN));
    if (auto* sound = RiloCore::SoundManager::instance()) sound->PlayEvent(NOT_YET_SOUND_EVENT);
}

void SelectGameSceneButton::FocusOnMeForEnterSceneTween(double duration) {
    if (_manager && _manager->MyScrollFocusController()) {
        engine::ui::SnapCarousel* carousel = _manager->MyScrollFocusController();
        carousel->MoveTo(carousel->IndexOf(transform()));
    }
    // Set at once, so that an OnUnFocus during the glide can clear it and the timer then leaves
    // the preview alone.
    _isFocused = true;
    RiloCore::Utils::SetTimer(this, duration, [this] {
        if (_isFocused) OnFocus();
    });
}

void SelectGameSceneButton::OnFocus() {
    _isFocused = true;
    if (!HasPreview()) return;
    // A prepared clip goes straight to playing. One still being prepared is left to the event, and
    // the flag keeps Prepare from being called twice.
    if (_videoPlayer->isPrepared()) {
        OnVideoPrepared();
    } else if (!_didVideoPrepareCalled) {
        _didVideoPrepareCalled = true;
        _videoPlayer->Prepare();
    }
}

void SelectGameSceneButton::OnVideoPrepared() {
    // Preparation may end after the focus has moved on. The card then stays still, and its next
    // OnFocus finds the clip prepared and plays it.
    if (!_isFocused || !_videoPlayer) return;
    if (_videoImage) {
        _videoImage->texture = _videoPlayer->texture();
        if (!_didFadeInCalled) {
            _didFadeInCalled = true;
            const engine::Ref<engine::ui::RawImage> image = _videoImage;
            engine::Tween::Value(image->gameObject(), 0.f, 1.f, VIDEO_FADE_DURATION, [image](float alpha) {
                if (image) image->color.a = alpha;
            }).SetEase(engine::Ease::Linear);
        }
    }
    _videoPlayer->Play();
}

void SelectGameSceneButton::OnUnFocus() {
    _isFocused = false;
    if (_videoPlayer) _videoPlayer->Pause();
}

}  // namespace Farm
