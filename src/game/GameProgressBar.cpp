/*
 * Plays the bar's reaction to a finished stage, and can also set the bar to a given progress
 * without motion. Proceed counts the stage and starts FillRoutine, which grows the bar, slides the
 * fill, pops in and jiggles the star, then shrinks the bar back, waiting out each tween before the
 * next step. Both the sliding fill and SnapToProgress go through OnFilling, which keeps the
 * sparkles at the fill's edge. Stars, fill and particles may each be unset, and their step is then
 * skipped.
 */
#include "game/GameProgressBar.h"

#include <algorithm>

#include "animation/TweenUtils.h"
#include "core/SoundManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Trace.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Farm {

namespace {

constexpr double kGrowDuration = 1.0;
constexpr double kFillDuration = 1.0;
constexpr double kStarPopDuration = 0.3;
constexpr double kShrinkDuration = 1.0;
constexpr float kGrownScale = 2;
constexpr float kStarJiggleAngle = 10;
constexpr int kStarJiggleTimes = 2;
constexpr float kStarJiggleSway = 0.1f;

void PlayClip(const char* clip) {
    if (auto* sound = RiloCore::SoundManager::instance()) sound->Play(clip);
}

const char* StarClip(int progress) {
    switch (progress) {
        case 1:
            return "First Star Opt 1";
        case 2:
            return "Second Star Opt 1";
        default:
            return "Third Star Opt 1";
    }
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Returns the new count at once, while the bar takes more than three seconds to show it.
int GameProgressBar::Proceed() {
    ++_currentProgress;
    engine::Trace::Emit("star", engine::Json::Object({{"progress", _currentProgress}}));
    StartRoutine(FillRoutine(_currentProgress));
    return _currentProgress;
}

engine::Routine GameProgressBar::FillRoutine(int progress) {
    // The stage's own progress, not the count when the fill is done: a second stage completed
    // while this routine runs must not make both light the same star.
    engine::Tween::Scale(gameObject(), engine::Vector3(kGrownScale, kGrownScale, kGrownScale), kGrowDuration)
        .SetEase(engine::Ease::OutBounce);
    co_await engine::WaitForSeconds(kGrowDuration);

    if (_particleSystem) {
        _particleSystem->gameObject()->SetActive(true);
        _particleSystem->Play();
    }
    PlayClip("Progress Bar Opt 1");
    const float from = _fill ? _fill->fillAmount : 0.0f;
    // The cast comes before the division, as whole numbers would give 0 for a progress below
    // MAX_PROGRESS. The fill starts from where it stands, so it also carries on from a snapped
    // bar.
    const float to = static_cast<float>(progress) / MAX_PROGRESS;
    engine::Tween::Value(gameObject(), from, to, kFillDuration, [this](float value) {
        OnFilling(value);
    }).SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(kFillDuration);

    if (_particleSystem) _particleSystem->Stop();
    engine::GameObject* star = StarFor(progress);
    PlayClip(StarClip(progress));
    if (star) {
        // Read before the scale is set to zero: the pop must end at the star's own size, not at
        // nothing.
        const engine::Vector3 ownScale = star->transform()->localScale();
        star->SetActive(true);
        star->transform()->SetLocalScale(engine::Vector3{});
        engine::Tween::Scale(star, ownScale, kStarPopDuration).SetEase(engine::Ease::OutBack);
    }
    co_await engine::WaitForSeconds(kStarPopDuration);

    if (_particleSystem) _particleSystem->gameObject()->SetActive(false);
    if (star) co_await TweenUtils::Jiggle(star, kStarJiggleAngle, kStarJiggleTimes, kStarJiggleSway);
    // Shrinks to a scale of one, not to the scale found at the start, so the bar must rest at one.
    engine::Tween::Scale(gameObject(), engine::Vector3::one(), kShrinkDuration)
        .SetEase(engine::Ease::OutBounce);
}

void GameProgressBar::OnFilling(float value) {
    const float amount = std::clamp(value, 0.0f, 1.0f);
    if (_fill) _fill->fillAmount = amount;
    if (!_particleSystemTransform) return;
    engine::Vector3 position = _particleSystemTransform->localPosition();
    // Runs evenly between the two ends: 0 gives EMITTER_START_X, 0.5 the midpoint and 1
    // EMITTER_END_X. The change of sign below mirrors it about the parent's local zero.
    position.x = EMITTER_START_X + (EMITTER_END_X - EMITTER_START_X) * amount;
    // The sparkles ride the fill's edge, whichever side it grows from.
    if (_fill && _fill->fillOrigin == engine::ui::FillOrigin::Right) position.x = -position.x;
    _particleSystemTransform->SetLocalPosition(position);
}

void GameProgressBar::SnapToProgress(int progress) {
    _currentProgress = std::clamp(progress, 0, MAX_PROGRESS);
    OnFilling(static_cast<float>(_currentProgress) / MAX_PROGRESS);
    // The stars add up: a progress of 2 shows the first and second, and 0 hides all three.
    SetActive(_star1, _currentProgress > 0);
    SetActive(_star2, _currentProgress > 1);
    SetActive(_star3, _currentProgress == MAX_PROGRESS);
}

engine::GameObject* GameProgressBar::StarFor(int progress) const {
    switch (progress) {
        case 1:
            return _star1.get();
        case 2:
            return _star2.get();
        default:
            return _star3.get();
    }
}

void GameProgressBar::SetStars(engine::GameObject* star1, engine::GameObject* star2,
                               engine::GameObject* star3) {
    _star1 = star1;
    _star2 = star2;
    _star3 = star3;
}

void GameProgressBar::SetFill(engine::ui::Image* fill) {
    _fill = fill;
}

void GameProgressBar::SetParticleSystem(engine::ParticleSystem* particleSystem) {
    _particleSystem = particleSystem;
    // Kept in step with the particle system; null clears both, and OnFilling then moves only the
    // fill.
    _particleSystemTransform = particleSystem ? particleSystem->transform() : nullptr;
}

}  // namespace Farm
