#pragma once

#include <string>
#include <string_view>

namespace engine {

// Digests and encodings over OpenSSL. None of them throws or logs (their inputs may be secrets).

// MD5 of the bytes, 32 lower-case hex digits (RFC 1321).
std::string Md5Hex(std::string_view data);
// SHA-256 of the bytes, 64 lower-case hex digits.
std::string Sha256Hex(std::string_view data);
// HMAC-SHA256 (RFC 2104 / 4231): the 32 raw bytes, and as 64 lower-case hex digits.
std::string HmacSha256(std::string_view key, std::string_view data);
std::string HmacSha256Hex(std::string_view key, std::string_view data);

// Lower-case hex of arbitrary bytes.
std::string HexEncode(std::string_view bytes);

// Standard base64 with padding (RFC 4648, section 4).
std::string Base64Encode(std::string_view data);
// Decodes standard base64. ASCII whitespace (line breaks) is skipped; the rest must be complete
// groups of four from the alphabet, with '=' padding only at the end. Invalid input: an empty
// result and *ok = false. Valid input (the empty string too): *ok = true.
std::string Base64Decode(std::string_view text, bool* ok = nullptr);

}  // namespace engine
