/*
 * Drives one crop's visible state by switching its child objects on and off. Awake links the drag
 * part back to this crop, so that the drag part can call SetMode when it is grabbed or returned.
 * Start hides every stage; FadeIn then shows the first, and Animate runs a timed routine through
 * the other two, after which IsReady reports true.
 */
#include "minigames/crops/CropsCrop.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/FarmUtils.h"
#include "game/GraphicFade.h"
#include "minigames/crops/CropsDragDropCrop.h"

namespace Crops {

namespace {

engine::ui::Image* ImageOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::ui::Image>() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void CropsCrop::SetStages(engine::GameObject* start, engine::GameObject* midway, engine::GameObject* ready) {
    _start = start;
    _midway = midway;
    _ready = ready;
}

void CropsCrop::SetLooks(engine::GameObject* picked, engine::GameObject* notPicked) {
    _picked = picked;
    _notPicked = notPicked;
}

void CropsCrop::SetDragDropCrop(CropsDragDropCrop* crop) {
    _dragDropCrop = crop;
}

bool CropsCrop::IsReady() const {
    return _ready && _ready->activeSelf();
}

void CropsCrop::Awake() {
    if (_dragDropCrop) _dragDropCrop->SetCrop(this);
}

void CropsCrop::Start() {
    SetActive(_start, false);
    SetActive(_midway, false);
    SetActive(_ready, false);
    SetMode(Mode::NotPicked);
    ApplyRandomSprites();
}

void CropsCrop::SetMode(Mode mode) {
    SetActive(_picked, mode == Mode::Picked);
    SetActive(_notPicked, mode == Mode::NotPicked);
}

void CropsCrop::ApplyRandomSprites() {
    static constexpr std::array<const char*, 3> VARIANTS{"a", "b", "c"};
    // The upper bound is exclusive, so 3 yields the indices 0 to 2. One letter serves both looks,
    // so a bed keeps its variant when the crop is pulled: "b" gives names ending in "-picked_b"
    // and "_b".
    const std::string variant = VARIANTS[engine::Random::Range(0, static_cast<int>(VARIANTS.size()))];
    const std::string folder = ThemeFolder(_theme);
    const std::string name = ThemeFileName(_theme);
    Farm::Utils::SetSpriteFromResources(ImageOf(_picked), folder + "soil_" + name + "-picked_" + variant);
    Farm::Utils::SetSpriteFromResources(ImageOf(_notPicked), folder + "soil_" + name + "_" + variant);
}

void CropsCrop::FadeIn(float duration) {
    if (!_start) return;
    _start->SetActive(true);
    engine::ui::Image* image = ImageOf(_start);
    // Read before the image is cleared below, because this is the alpha the fade must end at.
    const float alpha = image ? image->color.a : 1.0f;
    // Clear at once, not only from the tween's first step a frame later.
    if (image) image->color.a = 0;
    Farm::FadeAlpha(_start.get(), alpha, duration).From(0.0f);
}

void CropsCrop::Animate() {
    StartRoutine(AnimateInternal(), "AnimateInternal");
}

// With waits of 1.5 and 2.5 seconds the ready stage appears after 4 seconds and reaches full
// height at 6; the ranges allow 3 to 5 seconds for the appearance.
engine::Routine CropsCrop::AnimateInternal() {
    co_await engine::WaitForSeconds(engine::Random::Range(MIN_FIRST_WAIT, MAX_FIRST_WAIT));
    SetActive(_start, false);
    SetActive(_midway, true);
    co_await engine::WaitForSeconds(engine::Random::Range(MIN_SECOND_WAIT, MAX_SECOND_WAIT));
    SetActive(_midway, false);
    SetActive(_ready, true);
    if (_notPicked) {
        // Only the height grows from zero; the target is the scale the look already has.
        const engine::Vector3 scale = _notPicked->transform()->localScale();
        engine::Tween::Scale(_notPicked.get(), scale, RIPEN_DURATION)
            .From(engine::Vector3{scale.x, 0, scale.z});
    }
}

}  // namespace Crops
