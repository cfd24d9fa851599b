#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/FontTable.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine::ui {

class Graphic;

enum class FillOrigin { Left, Right };

// One line of laid-out text: visual (drawing) order, its box's top-left corner in the graphic's local
// space (y up) and its width there.
struct TextLine {
    std::string text;
    Vector2 topLeft;
    float width = 0;
};

// Text as laid out: the font to draw it with and its lines.
struct TextBlock {
    std::string fontFamily;
    FontStyle style = FontStyle::Regular;
    int fontSize = 0;  // in local units; multiply by the transform's scale for screen pixels
    float lineHeight = 0;
    std::vector<TextLine> lines;
};

// One thing to draw: a quad (the local rectangle mapped to screen pixels by the transform, so rotation,
// scale and mirroring are exact) filled with a colour, a sprite, a texture or text.
struct DrawItem {
    enum class Kind { Solid, Sprite, Texture, Text };

    Kind kind = Kind::Solid;
    Ref<const Graphic> source;
    Affine2D transform;  // local space -> screen pixels (origin bottom-left, y up)
    Rect rect;           // the local rectangle covered
    Color color;         // multiplies the content; alpha already includes every canvas group above
    std::shared_ptr<const Sprite> sprite;
    std::shared_ptr<const Texture> texture;
    Rect uv{0, 0, 1, 1};  // the part of the texture shown
    TextBlock text;
    // Horizontal fill: only this fraction of the quad is drawn, from the origin side.
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
    std::optional<Rect> clip;  // screen pixels; nothing outside it is drawn
};

}  // namespace engine::ui
