/*
 * Runs fribidi over one paragraph at a time: character types give embedding levels, the levels
 * guide Arabic joining, and reordering comes last if it is wanted. The visual path does all of it,
 * while the joining path stops before reordering. Text is split at '\n' and the breaks are put
 * back between the results. If fribidi fails, the paragraph's characters stay in logical order,
 * unshaped.
 */
#include "engine/render/TextShaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "engine/render/Unicode.h"

namespace engine {

namespace {

// Auto maps to the neutral type, which lets fribidi pick the direction from the text.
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

// Bidi levels and joined, shaped letters of one paragraph, still in logical order.
struct Shaped {
    std::vector<FriBidiChar> chars;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    // Goes into fribidi as the requested direction and comes back resolved, ready for reordering.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    bool ok = false;
};

// The defaults add mirrored brackets and keep combining marks after their base letter when a
// right-to-left run is reversed.
constexpr FriBidiFlags kShapeFlags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
// Joining alone: brackets are left for whoever reorders the text to mirror.
constexpr FriBidiFlags kJoinFlags = FRIBIDI_FLAGS_ARABIC;

// The steps depend on each other: brackets need the types, levels need both, and joining needs the
// levels. Shaping overwrites chars in place without changing their number, so types, levels and
// chars still match index by index.
Shaped Shape(std::u32string_view logical, TextDirection base, FriBidiFlags flags) {
    Shaped out;
    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    out.chars.assign(logical.begin(), logical.end());
    out.types.resize(length);
    out.levels.resize(length);
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiArabicProp> joining(length);
    fribidi_get_bidi_types(out.chars.data(), length, out.types.data());
    fribidi_get_bracket_types(out.chars.data(), length, out.types.data(), brackets.data());
    out.direction = ToFribidi(base);
    // Zero means failure; chars are then still the input, and ok stays false.
    if (!fribidi_get_par_embedding_levels_ex(out.types.data(), brackets.data(), length, &out.direction,
                                             out.levels.data())) {
        return out;
    }
    // Joining and shaping work on logical order, before any reordering.
    fribidi_get_joining_types(out.chars.data(), length, joining.data());
    fribidi_join_arabic(out.types.data(), length, out.levels.data(), joining.data());
    fribidi_shape(flags, out.levels.data(), length, joining.data(), out.chars.data());
    out.ok = true;
    return out;
}

}  // namespace

// For "ab" and a space followed by three Hebrew letters, left to right, logicalIndex becomes 0, 1,
// 2, 5, 4, 3. The index list may be null when the caller does not need it.
std::u32string TextShaper::ParagraphToVisual(std::u32string_view logical, TextDirection base,
                                             std::vector<std::size_t>* logicalIndex) {
    if (logicalIndex) logicalIndex->clear();
    if (logical.empty()) return {};
    Shaped shaped = Shape(logical, base, kShapeFlags);
    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    std::vector<FriBidiStrIndex> map(logical.size());
    // Starts as the identity because fribidi moves the map's entries together with the characters.
    for (FriBidiStrIndex i = 0; i < length; ++i) map[i] = i;
    if (!shaped.ok || !fribidi_reorder_line(kShapeFlags, shaped.types.data(), length, 0, shaped.direction,
                                            shaped.levels.data(), shaped.chars.data(), map.data())) {
        // Shaping may already have changed chars, so both the text and the map are reset to the
        // input.
        shaped.chars.assign(logical.begin(), logical.end());
        for (FriBidiStrIndex i = 0; i < length; ++i) map[i] = i;
    }
    std::u32string visual;
    visual.reserve(shaped.chars.size());
    for (std::size_t i = 0; i < shaped.chars.size(); ++i) {
        // Dropped only now, since removing characters earlier would break the match with levels
        // and map. A skipped character adds no index, so logicalIndex stays as long as the result.
        if (IsDroppedAfterShaping(shaped.chars[i])) continue;
        visual.push_back(shaped.chars[i]);
        if (logicalIndex) logicalIndex->push_back(static_cast<std::size_t>(map[i]));
    }
    return visual;
}

std::u32string TextShaper::JoinArabic(std::u32string_view logical) {
    std::u32string joined;
    joined.reserve(logical.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t end = logical.find(U'\n', start);
        const std::u32string_view paragraph = logical.substr(start, end - start);
        // Each paragraph is shaped alone, so its direction and joining do not depend on its
        // neighbours.
        const Shaped shaped = Shape(paragraph, TextDirection::Auto, kJoinFlags);
        if (shaped.ok) {
            for (FriBidiChar c : shaped.chars) {
                if (!IsDroppedAfterShaping(c)) joined.push_back(c);
            }
        } else {
            joined += paragraph;
        }
        if (end == std::u32string_view::npos) break;
        joined += U'\n';
        start = end + 1;
    }
    return joined;
}

std::string TextShaper::JoinArabic(std::string_view logical) {
    return EncodeUtf8(JoinArabic(DecodeUtf8(logical)));
}

std::u32string TextShaper::ToVisual(std::u32string_view logical, TextDirection base) {
    std::u32string visual;
    visual.reserve(logical.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t end = logical.find(U'\n', start);
        // An empty paragraph gives an empty string, so blank lines and a final '\n' survive.
        visual += ParagraphToVisual(logical.substr(start, end - start), base, nullptr);
        if (end == std::u32string_view::npos) break;
        visual += U'\n';
        start = end + 1;
    }
    return visual;
}

std::string TextShaper::ToVisual(std::string_view logical, TextDirection base) {
    return EncodeUtf8(ToVisual(DecodeUtf8(logical), base));
}

// Looks at the whole text without splitting it at '\n', so the first strong letter decides for all
// lines. Digits are not strong: "123" followed by Hebrew is right to left.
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
