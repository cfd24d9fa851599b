/*
 * Fades a tool place's unfinished look to clear and then reports back. The callback hangs on a
 * timer started beside the fade, not on the fade itself, so it comes even when no image is set.
 */
#include "minigames/fixtractor/FixTractorFadingZone.h"

#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTween.h"

namespace FixTractor {

void FixTractorFadingZone::SetImage(engine::GameObject* image) {
    _image = image;
}

void FixTractorFadingZone::Paint(std::function<void()> onFinish) {
    if (engine::ui::Graphic* graphic = _image ? _image->GetComponent<engine::ui::Graphic>() : nullptr)
        engine::ui::UiTween::AlphaOf(graphic, 0, PAINT_DURATION).SetEase(engine::Ease::OutExpo);
    RiloCore::Utils::SetTimer(this, PAINT_DURATION, [this, onFinish = std::move(onFinish)] {
        RiloCore::Utils::ExecuteNextFrame(this, onFinish);
    });
}

}  // namespace FixTractor
