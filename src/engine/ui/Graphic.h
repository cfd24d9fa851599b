#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Canvas;
struct DrawItem;
struct DrawList;

// Something a canvas draws on the object's rectangle. Pointer hits land on graphics that are raycast
// targets; the draw list asks each graphic what it draws.
class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Multiplies color; set by selectables (a button's press and disabled tints).
    Color tint = Color::white();

    // color times tint, with the alpha of every enabled canvas group on this object and above.
    Color effectiveColor() const;
    float effectiveAlpha() const { return effectiveColor().a; }
    // The nearest enabled canvas on this object or above; null outside any canvas.
    Canvas* canvas() const;

    // `base` holds the quad (transform and local rectangle), the effective colour and the clip;
    // a graphic appends what it draws, usually base with its content filled in.
    virtual void AppendDrawItems(DrawList& list, const DrawItem& base) const = 0;
};

}  // namespace engine::ui
