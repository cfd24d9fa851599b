#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/FontTable.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/DrawItem.h"

namespace engine::ui {

// Breaks text into lines by the advances of its font, puts the lines in drawing order and aligns them
// in a rectangle. Text comes in reading order; right-to-left runs are reordered line by line.
class TextLayout {
  public:
    struct Settings {
        std::string fontFamily;
        FontStyle style = FontStyle::Regular;
        int fontSize = 14;
        Alignment alignment = Alignment::UpperLeft;
        bool wrap = true;  // at the width; otherwise lines break only at '\n'
        float lineSpacing = 1;

        bool operator==(const Settings&) const = default;
    };

    // No lines when the font is missing or the size is not positive.
    static TextBlock Arrange(std::string_view text, const Settings& settings, const Rect& rect);
    // The widest line and the height of all lines, wrapped at wrapWidth when the settings wrap.
    static Vector2 Measure(std::string_view text, const Settings& settings, float wrapWidth);
    // The largest size in [minSize, maxSize] at which the text fits in the box without breaking a word;
    // minSize when none does.
    static int BestFitSize(std::string_view text, Settings settings, Vector2 box, int minSize, int maxSize);
};

}  // namespace engine::ui
