#pragma once

#include <string>
#include <string_view>

namespace engine {

// Bytes that are not valid UTF-8 decode to U+FFFD, one per bad byte.
std::u32string DecodeUtf8(std::string_view text);
// Code points that cannot be encoded (surrogates, beyond U+10FFFF) become U+FFFD.
std::string EncodeUtf8(std::u32string_view codepoints);

// A strongly right-to-left character by its bidi class: Hebrew and Arabic letters, the RLM mark.
bool IsRtlChar(char32_t codepoint);
bool ContainsRtl(std::string_view text);
// Any letter category: Latin, Greek, Cyrillic, Hebrew, Arabic, Devanagari, kana and ideographs.
bool IsLetter(char32_t codepoint);

}  // namespace engine
