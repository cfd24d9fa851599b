#include "engine/ui/DrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasLayer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {

DrawList BuildDrawList() {
    DrawList list;
    for (const CanvasLayer& layer : CanvasLayer::CollectAll()) {
        for (const Graphic* graphic : layer.graphics) {
            const RectTransform* rect = graphic->rectTransform();
            if (!rect) continue;
            DrawItem base;
            base.source = graphic;
            base.transform = rect->localToWorld();  // world space is screen pixels
            base.rect = rect->rect();
            base.color = graphic->effectiveColor();
            if (base.color.a <= 0) continue;  // draws nothing
            base.clip = RectMask2D::ClipAt(*graphic->gameObject());
            graphic->AppendDrawItems(list, base);
        }
    }
    return list;
}

}  // namespace engine::ui
