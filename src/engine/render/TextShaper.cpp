#include "engine/render/TextShaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "engine/render/Unicode.h"

namespace engine {

namespace {

FriBidiParType ToFribidi(TextDirection direction) {
    switch (direction) {
        case TextDirection::LeftToRight:
            return FRIBIDI_PAR_LTR;
        case TextDirection::RightToLeft:
            return FRIBIDI_PAR_RTL;
        case TextDirection::Auto:
            break;
    }
    return FRIBIDI_PAR_ON;
}

// Invisible once the order is resolved: bidi marks and embeddings, and the U+FEFF filler fribidi
// leaves where a lam-alef pair became one ligature.
bool IsDroppedAfterShaping(char32_t c) {
    return c == 0xFEFF || c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

std::u32string ParagraphToVisual(std::u32string_view logical, TextDirection base) {
    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    if (length == 0) return {};
    std::vector<FriBidiChar> chars(logical.begin(), logical.end());
    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiLevel> levels(length);
    std::vector<FriBidiArabicProp> joining(length);
    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    FriBidiParType direction = ToFribidi(base);
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                             levels.data())) {
        return std::u32string(logical);
    }
    // Joining and shaping work on logical order, before the reordering.
    fribidi_get_joining_types(chars.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_shape(flags, levels.data(), length, joining.data(), chars.data());
    if (!fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), chars.data(),
                              nullptr)) {
        return std::u32string(logical);
    }
    std::u32string visual;
    visual.reserve(chars.size());
    for (FriBidiChar c : chars) {
        if (!IsDroppedAfterShaping(c)) visual.push_back(c);
    }
    return visual;
}

}  // namespace

std::u32string TextShaper::ToVisual(std::u32string_view logical, TextDirection base) {
    std::u32string visual;
    visual.reserve(logical.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t end = logical.find(U'\n', start);
        visual += ParagraphToVisual(logical.substr(start, end - start), base);
        if (end == std::u32string_view::npos) break;
        visual += U'\n';
        start = end + 1;
    }
    return visual;
}

std::string TextShaper::ToVisual(std::string_view logical, TextDirection base) {
    return EncodeUtf8(ToVisual(DecodeUtf8(logical), base));
}

TextDirection TextShaper::ResolveDirection(std::string_view logical, TextDirection base) {
    if (base != TextDirection::Auto) return base;
    const std::u32string text = DecodeUtf8(logical);
    const std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(chars.size());
    const auto length = static_cast<FriBidiStrIndex>(chars.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    return fribidi_get_par_direction(types.data(), length) == FRIBIDI_PAR_RTL ? TextDirection::RightToLeft
                                                                              : TextDirection::LeftToRight;
}

}  // namespace engine
