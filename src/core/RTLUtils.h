#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Text;
}

namespace RiloCore {

// Turns text in reading order into the order a left-to-right renderer draws it in: it finds the
// base direction, wraps the text into lines by the font's advances, reverses right-to-left runs
// line by line with a small stack walk, mirrors brackets in right-to-left text, flips left and right
// alignment, and keeps rich-text tags written between tildes (~<b>~word~</b>~) around their words.
// Arabic letters must already be joined (TextShaper::JoinArabic): joining needs reading order.
// State lives for one call, except the direction of the last character seen, which the first
// character of the next line (and of the next call) starts from. Main thread only.
class RTLUtils {
  public:
    struct RTLData {
        bool lines = true;         // wrap into lines before reordering
        bool removeLines = false;  // when not wrapping: every line break becomes a space
        bool align = false;        // flip the text's horizontal alignment to the base direction
        bool forceRTL = false;
        bool forceLTR = false;  // ignored when forceRTL is set
        // Line width in pixels; a negative n means the text's width minus (-n - 1).
        std::int32_t fixedLineSize = -1;
        // Font size for measuring; 0 or less means the text's own size.
        float fixedFontSize = -1;
    };

    RTLUtils() = delete;

    // Never loops for ever and always gives valid UTF-8, whatever the text and options.
    static std::string GetRTLText(std::string_view text, const RTLData* rtlData = nullptr,
                                  engine::ui::Text* graphic = nullptr);
    static void SetRTLText(std::string_view text, const RTLData* rtlData, engine::ui::Text* graphic);
    // Right to left: left alignments become right ones; left to right the other way. Centred stays.
    static void Aligned(bool isLtr, engine::ui::Text* graphic);

    // Lines no wider than the width, broken at spaces by the font's advances.
    static std::u32string MakeLines(std::u32string_view text, const engine::ui::Text& graphic,
                                    std::int32_t fixedLineSize, float fixedFontSize);

  private:
    static std::u32string ReplaceTags(std::u32string text, std::vector<std::u32string>& tags);
    static std::u32string RestoreTags(std::u32string_view text, const std::vector<std::u32string>& tags);
    static std::u32string ReorderLine(std::u32string_view line);
    static std::optional<bool> OwnRun(char32_t c, bool lastCharacter);
    static std::vector<bool> RunsAhead(std::u32string_view line);
    static bool IsRtlRun(std::u32string_view line, std::ptrdiff_t index, const std::vector<bool>& ahead);
    static char32_t Mirrored(char32_t c);

    static bool ltrAnchor;
    static bool currentLetterLtr;
    static std::vector<char32_t> reverseLetters;
    static bool mod;
};

}  // namespace RiloCore
