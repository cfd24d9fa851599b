#include "engine/ui/DrawList.h"

#include <optional>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasLayer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {

namespace {

// What a graphic takes from the objects above it, the alpha of their canvas groups, the clip of
// their masks and their transforms, worked out once per object of a list: siblings share their
// parents.
class Inherited {
  public:
    struct Look {
        float alpha = 1;
        std::optional<Rect> clip;
        Affine2D world;  // the object's local space -> screen pixels, as Transform::localToWorld
    };

    const Look& At(const GameObject& object) {
        if (const auto found = looks_.find(&object); found != looks_.end()) return found->second;
        const GameObject* parent = object.parent();
        const Look above = parent ? At(*parent) : Look{};
        const Affine2D local = object.transform()->localMatrix();
        const Look look{CanvasGroup::OwnAlpha(object) * above.alpha, RectMask2D::Within(object, above.clip),
                        parent ? above.world * local : local};
        return looks_.emplace(&object, look).first->second;
    }

  private:
    std::unordered_map<const GameObject*, Look> looks_;
};

}  // namespace

DrawList BuildDrawList() {
    DrawList list;
    Inherited inherited;
    for (const CanvasLayer& layer : CanvasLayer::CollectAll()) {
        for (const Graphic* graphic : layer.graphics) {
            const RectTransform* rect = graphic->rectTransform();
            if (!rect) continue;
            const Inherited::Look& above = inherited.At(*graphic->gameObject());
            DrawItem base;
            base.source = graphic;
            base.transform = above.world;  // world space is screen pixels
            base.rect = rect->rect();
            const Color& color = graphic->color;
            const Color& tint = graphic->tint;
            base.color = {color.r * tint.r, color.g * tint.g, color.b * tint.b,
                          color.a * tint.a * above.alpha};
            if (base.color.a <= 0) continue;  // draws nothing
            base.clip = above.clip;
            graphic->AppendDrawItems(list, base);
        }
    }
    return list;
}

}  // namespace engine::ui
