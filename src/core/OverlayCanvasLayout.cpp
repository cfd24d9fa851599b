/*
 * Makes a canvas from a template under the layout's own transform and keeps a reference, through
 * which later calls toggle or destroy it. Without a copy, HideAndDestroy still destroys the
 * layout's object.
 */
#include "core/OverlayCanvasLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/services/Log.h"

namespace RiloCore {

void OverlayCanvasLayout::CreateCanvas() {
    if (!canvasTemplate) {
        engine::Log::Error("The layout [" + name() + "] has no canvas template");
        return;
    }
    _canvasInstance = engine::Instantiate(*canvasTemplate, transform());
}

void OverlayCanvasLayout::SetCanvasVisible(bool visible) {
    if (_canvasInstance) _canvasInstance->SetActive(visible);
}

void OverlayCanvasLayout::HideAndDestroy() {
    if (_canvasInstance) engine::Destroy(_canvasInstance.get());
    // Cleared at once, so canvasInstance() reads null from here on.
    _canvasInstance = nullptr;
    engine::Destroy(gameObject());
}

}  // namespace RiloCore
