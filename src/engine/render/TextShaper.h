#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextDirection { LeftToRight, RightToLeft, Auto };

// Turns text in reading (logical) order into the left-to-right order to draw it in: bidi runs
// reordered, mirrored brackets, Arabic letters joined into presentation forms. Each '\n'-separated
// line is a paragraph of its own; Auto takes each paragraph's direction from its first strong letter.
class TextShaper {
  public:
    static std::u32string ToVisual(std::u32string_view logical, TextDirection base);
    static std::string ToVisual(std::string_view logical, TextDirection base);
    // The same for one paragraph, with the logical index of every visual character.
    static std::u32string ParagraphToVisual(std::u32string_view logical, TextDirection base,
                                            std::vector<std::size_t>* logicalIndex);

    // Arabic letters joined into their presentation forms, left in logical order, for text that is
    // reordered elsewhere. Everything else is left as it is.
    static std::u32string JoinArabic(std::u32string_view logical);
    static std::string JoinArabic(std::string_view logical);

    // LeftToRight or RightToLeft: Auto becomes the direction of the first strong letter, left to right
    // when there is none.
    static TextDirection ResolveDirection(std::string_view logical, TextDirection base);
};

}  // namespace engine
