#pragma once

#include <string>

#include "engine/render/FontTable.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

// A text in the object's rectangle. It comes in reading order; lines are broken by the font's advances
// and drawn in visual order. Text that something else has already put in drawing order (RTLUtils) is
// marked visualOrder and drawn as given. Rich-text tags (<b>, <i>, <color>, <size>) are drawn.
class Text : public Graphic, public ILayoutElement {
  public:
    enum class HorizontalOverflow { Wrap, Overflow };

    std::string text;
    std::string font = "Noto Sans";  // a family of the font table
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Regular;
    Alignment alignment = Alignment::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    float lineSpacing = 1;
    // Best fit: the largest size between the two at which the whole text fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // Drawn as given: no reordering, no mirrored brackets, lines broken only at '\n'.
    bool visualOrder = false;
    bool richText = true;

    // The text as laid out in the current rectangle, best fit applied; kept until something changes.
    const TextBlock& layout() const;
    int fontSizeUsed() const { return layout().fontSize; }

    // At fontSize, whatever best fit chooses: the widest line unwrapped, and the height of the lines
    // wrapped at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;

    void AppendDrawItems(DrawList& list, const DrawItem& base) const override;

  private:
    struct Measured {
        std::string text;
        TextLayout::Settings settings;
        float wrapWidth = 0;
        Vector2 size;
        bool valid = false;
    };
    struct Laid {
        std::string text;
        TextLayout::Settings settings;
        Rect rect;
        bool bestFit = false;
        int minSize = 0, maxSize = 0;
        TextLayout::Laid laid;
        bool valid = false;
    };

    TextLayout::Settings settings(bool wrap) const;
    Rect localRect() const;
    Vector2 MeasureCached(Measured& cache, bool wrap, float wrapWidth) const;

    mutable Laid laid_;
    mutable Measured preferredWidth_, preferredHeight_;
};

}  // namespace engine::ui
