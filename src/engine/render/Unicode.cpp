/*
 * Converts between UTF-8 and code points and classifies single characters, with utf8proc doing the
 * table lookups. Reading text goes through VisitCodepoints, which turns bad bytes into U+FFFD, so
 * decoding and the right-to-left search treat malformed input alike. There is no shared state.
 */
#include "engine/render/Unicode.h"

#include <utf8proc.h>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Calls visit for each code point; stops early when it returns true.
template <typename Visit>
bool VisitCodepoints(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto remaining = static_cast<utf8proc_ssize_t>(text.size());
    while (remaining > 0) {
        utf8proc_int32_t codepoint = 0;
        utf8proc_ssize_t length = utf8proc_iterate(bytes, remaining, &codepoint);
        // A failed read consumes one byte, so the loop still advances and resumes at the next: the
        // bytes FF 61 give U+FFFD, then 'a'.
        if (length <= 0) {
            codepoint = kReplacement;
            length = 1;
        }
        if (visit(static_cast<char32_t>(codepoint))) return true;
        bytes += length;
        remaining -= length;
    }
    return false;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codepoints;
    // Each code point takes at least one byte, so this is enough room.
    codepoints.reserve(text.size());
    VisitCodepoints(text, [&](char32_t codepoint) {
        codepoints.push_back(codepoint);
        return false;
    });
    return codepoints;
}

std::string EncodeUtf8(std::u32string_view codepoints) {
    std::string text;
    text.reserve(codepoints.size());
    for (char32_t codepoint : codepoints) {
        auto value = static_cast<utf8proc_int32_t>(codepoint);
        // The range is tested on the unsigned value, as the cast could make a huge one negative.
        if (codepoint > 0x10FFFF || !utf8proc_codepoint_valid(value)) value = kReplacement;
        utf8proc_uint8_t buffer[4];
        const utf8proc_ssize_t length = utf8proc_encode_char(value, buffer);
        text.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
    }
    return text;
}

bool IsRtlChar(char32_t codepoint) {
    // Values past U+10FFFF have no entry to look up.
    if (codepoint > 0x10FFFF) return false;
    const auto bidiClass = utf8proc_get_property(static_cast<utf8proc_int32_t>(codepoint))->bidi_class;
    return bidiClass == UTF8PROC_BIDI_CLASS_R || bidiClass == UTF8PROC_BIDI_CLASS_AL;
}

bool ContainsRtl(std::string_view text) {
    // Stops at the first match; U+FFFD from bad bytes does not count as one.
    return VisitCodepoints(text, IsRtlChar);
}

bool IsLetter(char32_t codepoint) {
    if (codepoint > 0x10FFFF) return false;
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(codepoint))) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
            return true;
        default:
            return false;
    }
}

}  // namespace engine
