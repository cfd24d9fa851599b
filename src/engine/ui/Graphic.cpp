/*
 * Multiplies colour by tint channel by channel, applies canvas groups to alpha alone, and looks
 * the canvas up afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

Color Graphic::effectiveColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b,
            color.a * tint.a * CanvasGroup::AlphaAt(*gameObject())};
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(*gameObject());
}

}  // namespace engine::ui
