/*
 * Plays a four-step night as one routine and then calls back. Each step starts its tweens and
 * waits STEP_DURATION, the same length as the tweens, so one movement ends as the next begins.
 * After Start the parts are active only while the routine runs, and missing ones are skipped.
 */
#include "minigames/crops/CropsNightAnimator.h"

#include <utility>

#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GraphicFade.h"

namespace Crops {

namespace {

void Rise(engine::GameObject* body) {
    if (!body) return;
    // Placed at the start point first, because the move begins from wherever the body is.
    body->transform()->SetLocalPosition(CropsNightAnimator::RISE_FROM);
    engine::Tween::MoveLocal(body, CropsNightAnimator::RISE_TO, CropsNightAnimator::STEP_DURATION)
        .SetEase(engine::Ease::Linear);
}

void Set(engine::GameObject* body) {
    if (!body) return;
    body->transform()->SetLocalPosition(CropsNightAnimator::SET_FROM);
    engine::Tween::MoveLocal(body, CropsNightAnimator::SET_TO, CropsNightAnimator::STEP_DURATION)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

void CropsNightAnimator::SetParts(engine::GameObject* cover, engine::GameObject* sun,
                                  engine::GameObject* moon) {
    _cover = cover;
    _sun = sun;
    _moon = moon;
}

void CropsNightAnimator::Start() {
    // Kept before Play clears the group, as the level the night fade must return to.
    if (auto* group = _cover ? _cover->GetComponent<engine::ui::CanvasGroup>() : nullptr)
        _coverAlpha = group->alpha;
    SetPartsActive(false);
}

void CropsNightAnimator::SetPartsActive(bool active) {
    for (const auto& part : {_cover, _sun, _moon})
        if (part) part->SetActive(active);
}

void CropsNightAnimator::Play(std::function<void()> onFinish) {
    StartRoutine(PlayInternal(std::move(onFinish)), "PlayInternal");
}

engine::Routine CropsNightAnimator::PlayInternal(std::function<void()> onFinish) {
    SetPartsActive(true);
    // Clear from the first frame shown, not only from the fade's first step.
    if (auto* group = _cover ? _cover->GetComponent<engine::ui::CanvasGroup>() : nullptr) group->alpha = 0;
    if (_cover) Farm::FadeAlpha(_cover.get(), _coverAlpha, STEP_DURATION).From(0.0f);
    // In steps, the sun sets as the cover fades in, the moon rises, the moon sets, and the sun
    // rises as the cover fades out. onFinish thus comes after four times STEP_DURATION.
    Set(_sun.get());
    co_await engine::WaitForSeconds(STEP_DURATION);
    Rise(_moon.get());
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(NIGHT_SOUND);
    co_await engine::WaitForSeconds(STEP_DURATION);
    Set(_moon.get());
    co_await engine::WaitForSeconds(STEP_DURATION);
    Rise(_sun.get());
    if (_cover) Farm::FadeAlpha(_cover.get(), 0, STEP_DURATION);
    co_await engine::WaitForSeconds(STEP_DURATION);
    // Hidden before the callback, so whatever it starts runs without the night parts on screen.
    SetPartsActive(false);
    if (onFinish) onFinish();
}

}  // namespace Crops
