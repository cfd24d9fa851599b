/*
 * Remembers the item placed in a zone, reports the zone's box and shows, fades or mirrors its
 * picture. Awake fetches the RectTransform that GetBounds measures, and the picture methods do
 * nothing while no picture is set.
 */
#include "drag/DropZone.h"

#include <cmath>

#include "core/ExtensionFunctions.h"
#include "drag/DragDropItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTween.h"

namespace RiloCore {

namespace {
constexpr double kFadeDuration = 0.3;
}  // namespace

void DropZone::Awake() {
    _rectTransform = rectTransform();
    if (!_rectTransform) engine::Log::Error("DropZone [" + name() + "] needs a RectTransform");
}

void DropZone::SetContainsItem(DragDropItem* item) {
    _containsItem = item;
}

Bounds DropZone::GetBounds() const {
    // Before Awake, or on an object without a RectTransform, the zone's position stands in for the
    // rectangle.
    if (!_rectTransform) {
        const engine::Vector3 position = transform()->position();
        return {position, position};
    }
    return ExtensionFunctions::GetBounds(*_rectTransform);
}

void DropZone::ShowImage(bool show) {
    if (_image) _image->SetActive(show);
}

void DropZone::FadeImageOut() {
    engine::ui::Graphic* graphic = _image ? _image->GetComponent<engine::ui::Graphic>() : nullptr;
    if (!graphic) return;
    engine::ui::UiTween::AlphaOf(graphic, 0, kFadeDuration).SetEase(engine::Ease::OutExpo);
}

void DropZone::SetFlippedImage(bool flip) {
    if (!_image) return;
    engine::Vector3 scale = _image->transform()->localScale();
    // Dropping the old sign first makes repeated calls harmless: from -2, flip gives -2 again and
    // no flip gives 2.
    scale.x = std::fabs(scale.x) * (flip ? -1.0f : 1.0f);
    _image->transform()->SetLocalScale(scale);
}

}  // namespace RiloCore
