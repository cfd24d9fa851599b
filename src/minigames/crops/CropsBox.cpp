/*
 * Slides a box of drop zones in from the right and out to the left, and tells the manager when the
 * box is full. ShowNext chains the two slides through callbacks and empties the zones in between,
 * while the box is out of view. A flag set for the length of a slide keeps clicks from starting a
 * jiggle, and a slide first stops a jiggle that is running. Start must have run before the first
 * slide, because it records the resting place.
 */
#include "minigames/crops/CropsBox.h"

#include <algorithm>
#include <utility>

#include "animation/TweenUtils.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "minigames/crops/CropsDropZone.h"
#include "minigames/crops/CropsManager.h"

namespace Crops {

namespace {
constexpr float JIGGLE_ANGLE = 5;
constexpr int JIGGLE_TIMES = 2;
constexpr float JIGGLE_SWAY = 0.1f;
constexpr float SHOW_VOLUME = 2;

void Play(const char* clip, float volume = 1) {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(clip, volume);
}
}  // namespace

void CropsBox::SetDropZones(std::vector<CropsDropZone*> zones) {
    _dropZones.assign(zones.begin(), zones.end());
}

void CropsBox::SetManager(CropsManager* manager) {
    _manager = manager;
}

// The zones learn their box here, so SetDropZones has to come first; zones set later would not be
// linked.
void CropsBox::Awake() {
    for (const auto& zone : _dropZones)
        if (zone) zone->SetBox(this);
}

void CropsBox::Start() {
    // Read before the box is moved aside, or the resting place would be lost.
    _startPosition = transform()->localPosition();
    transform()->SetLocalPosition(_startPosition + engine::Vector3{OUT_OF_SCREEN_DISTANCE, 0, 0});
}

void CropsBox::TweenTo(engine::Vector3 localPosition, engine::Ease ease, std::function<void()> onFinish) {
    StopJiggle();
    _tweenInProgress = true;
    engine::Tween::MoveLocal(gameObject(), localPosition, TWEEN_DURATION).SetEase(ease);
    // The wait begins a frame after the tween, so onFinish does not come before the slide has had
    // its full time.
    RiloCore::Utils::ExecuteNextFrame(this, [this, onFinish = std::move(onFinish)]() mutable {
        StartRoutine(FinishTweenAfter(std::move(onFinish)));
    });
}

engine::Routine CropsBox::FinishTweenAfter(std::function<void()> onFinish) {
    co_await engine::WaitForSeconds(TWEEN_DURATION);
    // Cleared before the callback, since that may start the next slide, as in ShowNext; clearing
    // it afterwards would wipe out the new slide's flag.
    _tweenInProgress = false;
    if (onFinish) onFinish();
}

void CropsBox::TweenIn(std::function<void()> onFinish) {
    Play(SHOW_SOUND, SHOW_VOLUME);
    // After a slide out the box is on the left, so it is put back on the right to enter from there
    // again.
    transform()->SetLocalPosition(_startPosition + engine::Vector3{OUT_OF_SCREEN_DISTANCE, 0, 0});
    TweenTo(_startPosition, engine::Ease::OutBack, std::move(onFinish));
}

void CropsBox::ShowFirst(std::function<void()> onFinish) {
    TweenIn(std::move(onFinish));
}

void CropsBox::TweenOut(std::function<void()> onFinish) {
    Play(SWIPE_SOUND);
    TweenTo(_startPosition - engine::Vector3{OUT_OF_SCREEN_DISTANCE, 0, 0}, engine::Ease::InBack,
            std::move(onFinish));
}

// The caller's onFinish is passed on to the second slide and runs once the emptied box is back in
// place.
void CropsBox::ShowNext(std::function<void()> onFinish) {
    TweenOut([this, onFinish = std::move(onFinish)]() mutable {
        ResetDropZones();
        TweenIn(std::move(onFinish));
    });
}

void CropsBox::ResetDropZones() {
    for (const auto& zone : _dropZones)
        if (zone) zone->ResetMe();
}

void CropsBox::OnItemFitInsideDropZone() {
    // A null zone counts as not filled, so the box can then never be full; an empty list counts as
    // full.
    const bool full =
        std::all_of(_dropZones.begin(), _dropZones.end(),
                    [](const engine::Ref<CropsDropZone>& zone) { return zone && zone->ContainsItem(); });
    if (!full) return;
    ++_counter;
    if (_manager) _manager->OnCropsBoxFull(_counter);
}

void CropsBox::OnPointerClick(const engine::ui::PointerEventData&) {
    if (!_tweenInProgress) PlayJiggle();
}

void CropsBox::PlayJiggle() {
    // Further clicks during a jiggle are ignored, so there is one routine at a time for StopJiggle
    // to stop.
    if (_isPlayingJiggle) return;
    _isPlayingJiggle = true;
    Play(SWIPE_SOUND);
    _jiggle = StartRoutine(Farm::TweenUtils::Jiggle(gameObject(), JIGGLE_ANGLE, JIGGLE_TIMES, JIGGLE_SWAY,
                                                    JIGGLE_TWEEN_NAME, [this] { _isPlayingJiggle = false; }));
}

void CropsBox::StopJiggle() {
    if (!_isPlayingJiggle) return;
    StopRoutine(_jiggle);
    engine::Tween::Stop(gameObject(), JIGGLE_TWEEN_NAME);
    // The jiggle may be cut off at an angle, so the box is set upright by hand.
    transform()->SetLocalRotation(0);
    // The stopped routine no longer reaches its own callback, so the flag is cleared here;
    // otherwise later clicks would do nothing.
    _isPlayingJiggle = false;
}

}  // namespace Crops
