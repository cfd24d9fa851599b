#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontTable.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/DrawItem.h"

namespace engine::ui {

// Breaks text into lines by the advances of its font, puts the lines in drawing order and aligns them
// in a rectangle. Text comes in reading order (right-to-left runs are reordered line by line), or,
// when the settings say so, already in drawing order: then it is drawn as given, lines broken only
// at '\n', with Arabic letters shaped but nothing reordered or mirrored. Rich-text tags are drawn
// (see RichText).
class TextLayout {
  public:
    // A stretch of a rich-text line in a face, size or colour of its own, placed from the line's
    // top-left corner: x to the right, drop downwards (so that baselines of different sizes meet).
    struct Run {
        std::string text;
        FontStyle style = FontStyle::Regular;
        int fontSize = 0;
        std::optional<Color> color;  // replaces the graphic's colour, its alpha multiplied
        float x = 0;
        float drop = 0;
        float width = 0;
    };
    // The lines, and for rich text the runs of each line (then the lines' texts hold them unstyled).
    struct Laid {
        TextBlock block;
        std::vector<std::vector<Run>> runs;
    };

    struct Settings {
        std::string fontFamily;
        FontStyle style = FontStyle::Regular;
        int fontSize = 14;
        Alignment alignment = Alignment::UpperLeft;
        bool wrap = true;  // at the width; otherwise lines break only at '\n'
        float lineSpacing = 1;
        bool visualOrder = false;
        bool richText = true;

        bool operator==(const Settings&) const = default;
    };

    // No lines when the font is missing or the size is not positive.
    static Laid Arrange(std::string_view text, const Settings& settings, const Rect& rect);
    // The widest line and the height of all lines, wrapped at wrapWidth when the settings wrap.
    static Vector2 Measure(std::string_view text, const Settings& settings, float wrapWidth);
    // The largest size in [minSize, maxSize] at which the text fits in the box without breaking a word;
    // minSize when none does.
    static int BestFitSize(std::string_view text, Settings settings, Vector2 box, int minSize, int maxSize);
};

}  // namespace engine::ui
