/*
 * Computes hashes and HMACs through OpenSSL and converts bytes to and from text. The hex variants
 * run the raw digest through HexEncode, so a failed digest, which is an empty string, comes out as
 * empty hex too. Base64Decode checks the whole input itself before OpenSSL sees it. The functions
 * share no mutable state.
 */
#include "engine/services/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <vector>

namespace engine {

namespace {

std::string Digest(const EVP_MD* md, std::string_view data) {
    // Large enough for the output of whichever digest is passed in; length then says how much was
    // used.
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), out, &length, md, nullptr) != 1) return {};
    return std::string(reinterpret_cast<const char*>(out), length);
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    // Not in the alphabet; '=' lands here as well, so the decoder handles padding before it asks.
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string HexEncode(std::string_view bytes) {
    static const char* const kHex = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        // A plain char may be signed, and a negative one would give a negative index below. Byte
        // 0xAF becomes 10 and 15, written "af".
        const auto c = static_cast<unsigned char>(ch);
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    return out;
}

std::string Md5Hex(std::string_view data) {
    return HexEncode(Digest(EVP_md5(), data));
}

std::string Sha256Hex(std::string_view data) {
    return HexEncode(Digest(EVP_sha256(), data));
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // An empty view may hold a null pointer, so empty input points at this byte instead while its
    // length stays 0.
    static const unsigned char kEmpty = 0;
    const void* keyData = key.empty() ? static_cast<const void*>(&kEmpty) : key.data();
    const auto* bytes = data.empty() ? &kEmpty : reinterpret_cast<const unsigned char*>(data.data());
    if (!HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), bytes, data.size(), out, &length))
        return {};
    return std::string(reinterpret_cast<const char*>(out), length);
}

std::string HmacSha256Hex(std::string_view key, std::string_view data) {
    return HexEncode(HmacSha256(key, data));
}

std::string Base64Encode(std::string_view data) {
    if (data.empty()) return {};
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock appends. Five bytes need 4 * 2 + 1 = 9, and the resize below drops the NUL
    // to leave 8.
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

std::string Base64Decode(std::string_view text, bool* ok) {
    if (ok) *ok = false;
    // Validate first (EVP_DecodeBlock is lenient about padding and leaves padding bytes in place).
    std::string clean;
    clean.reserve(text.size());
    for (const char c : text)
        if (!IsSpace(c)) clean += c;
    // Counted after whitespace is dropped, so line breaks do not upset the groups.
    if (clean.size() % 4 != 0) return {};
    std::size_t padding = 0;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        const char c = clean[i];
        if (c == '=') {
            // Only in the last two places of the last group, and nothing but '=' after it.
            if (i + 2 < clean.size()) return {};
            ++padding;
            continue;
        }
        // Once a '=' was seen, a letter is an error: "TQ=A" fails here.
        if (padding > 0 || Base64Value(c) < 0) return {};
    }
    if (padding > 2) return {};
    if (clean.empty()) {
        if (ok) *ok = true;
        return {};
    }
    // Like most decoders, the bits that padding drops need not be zero.
    std::vector<unsigned char> out(clean.size() / 4 * 3 + 1);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                  static_cast<int>(clean.size()));
    if (n < 0 || static_cast<std::size_t>(n) < padding) return {};
    if (ok) *ok = true;
    // EVP_DecodeBlock counts padding as zero bytes. "TQ==" gives n = 3 with padding 2, so one
    // byte, "M", remains.
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(n) - padding);
}

}  // namespace engine
