#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

// A sprite (or, without one, a plain colour) on the object's rectangle, optionally filled only in part.
class Image : public Graphic, public ILayoutElement {
  public:
    // Sliced draws a sprite's nine patches (see Sprite::border); a sprite without them is drawn
    // as Simple.
    enum class Type { Simple, Filled, Sliced };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    // Filled images show this fraction of their width, starting from fillOrigin.
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
    // Shrinks the drawn quad to the sprite's proportions inside the rectangle.
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's natural size (anchors collapse to anchorMin).
    void SetNativeSize();

    void AppendDrawItems(DrawList& list, const DrawItem& base) const override;
    float preferredWidth() const override;
    float preferredHeight() const override;

  private:
    Rect AspectFitted(const Rect& rect) const;
    void AppendSlices(DrawList& list, const DrawItem& base) const;
};

}  // namespace engine::ui
