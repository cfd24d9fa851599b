#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace RiloCore {

// Scales content so that it covers the screen rectangle when first enabled, and again whenever the
// screen rectangle changes size (a desktop window resized while it shows), so that no strip of what
// is behind ever shows.
class FitContentToScreen : public engine::Component {
  public:
    enum class EffectType { XY = 0, X = 1, Y = 2 };

    // The rectangle that stands for the visible screen, and which way to fit.
    void SetScreen(engine::RectTransform* screen, EffectType effectType = EffectType::XY);

    // Y fits the content's height to the screen's; X enlarges it to the screen's width (never
    // shrinks it); XY does both, Y first, so the content covers the screen. The content's size is
    // recToConsider's, or, when that is missing or 0 wide, transformToScale's own rectangle.
    // Returns the x of the scale it set; 1, leaving the scale, when there is nothing to fit.
    static float Run(engine::Transform* transformToScale, const engine::RectTransform* screen,
                     const engine::RectTransform* recToConsider, EffectType effectType);

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    void Fit();

    engine::Ref<engine::RectTransform> _screen;
    EffectType _effectType = EffectType::XY;
    engine::Vector2 _fittedTo;
};

}  // namespace RiloCore
