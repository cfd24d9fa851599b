/*
 * Finds the object under a screen point by walking layers and their graphics from last to first
 * and stopping at the first graphic that passes the hit test.
 */
#include "engine/ui/Raycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasLayer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

bool Raycaster::Hits(const Graphic& graphic, Vector2 screenPoint) {
    const RectTransform* rect = graphic.rectTransform();
    // The null check on the rectangle has to come before the containment test, which dereferences
    // it.
    if (!graphic.raycastTarget || !rect || !graphic.isActiveAndEnabled()) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint)) return false;
    const GameObject& object = *graphic.gameObject();
    // An absent clip means no mask applies, which differs from an empty clip.
    if (const auto clip = RectMask2D::ClipAt(object); clip && !clip->Contains(screenPoint)) return false;
    return CanvasGroup::BlocksRaycastsAt(object);
}

GameObject* Raycaster::Topmost(Vector2 screenPoint) {
    const auto& layers = CanvasLayer::CollectAll();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        for (auto graphic = layer->graphics.rbegin(); graphic != layer->graphics.rend(); ++graphic) {
            if (Hits(**graphic, screenPoint)) return (*graphic)->gameObject();
        }
    }
    return nullptr;
}

}  // namespace engine::ui
