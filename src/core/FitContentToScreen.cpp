/*
 * Scales content evenly on all axes to fit a screen rectangle. Start fits once, and LateUpdate
 * fits again when the screen size differs from the one last fitted. Run does the arithmetic and
 * starts from a scale of one, so repeated fits don't add up.
 */
#include "core/FitContentToScreen.h"

#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"

namespace RiloCore {

void FitContentToScreen::SetScreen(engine::RectTransform* screen, EffectType effectType) {
    _screen = screen;
    _effectType = effectType;
}

void FitContentToScreen::Start() {
    Fit();
}

void FitContentToScreen::LateUpdate() {
    if (_screen && _screen->rect().size() != _fittedTo) Fit();
}

void FitContentToScreen::Fit() {
    Run(transform(), _screen.get(), rectTransform(), _effectType);
    // Noted even when Run refused, so content without a size logs once per screen size and not on
    // every frame.
    if (_screen) _fittedTo = _screen->rect().size();
}

float FitContentToScreen::Run(engine::Transform* transformToScale, const engine::RectTransform* screen,
                              const engine::RectTransform* recToConsider, EffectType effectType) {
    if (!transformToScale || !screen) {
        engine::Log::Error("FitContentToScreen.Run needs the content and the screen rectangle");
        return 1;
    }
    if (!recToConsider || recToConsider->rect().width == 0) {
        // Gives null for a transform that is no rectangle, which ends in the no-size error below.
        recToConsider = dynamic_cast<const engine::RectTransform*>(transformToScale);
    }
    const engine::Rect content = recToConsider ? recToConsider->rect() : engine::Rect{};
    if (content.width <= 0 || content.height <= 0) {
        engine::Log::Error("FitContentToScreen.Run has no content size for [" + transformToScale->name() +
                           "]");
        return 1;
    }
    const engine::Rect screenRect = screen->rect();
    engine::Vector3 scale = engine::Vector3::one();
    if (effectType != EffectType::X) scale = scale * (screenRect.height / content.height);
    // For content of 100 by 100 on a screen of 300 by 200, XY first gives 2; the width of 200 is
    // short of 300, so the scale grows by 1.5 to 3. On a screen of 150 by 200 it stays 2.
    if (effectType != EffectType::Y && screenRect.width > content.width * scale.x) {
        scale = scale * (screenRect.width / (content.width * scale.x));
    }
    transformToScale->SetLocalScale(scale);
    return scale.x;
}

}  // namespace RiloCore
