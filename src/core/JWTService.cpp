/*
 * Builds and reads compact tokens. GenerateToken encodes the header and payload, joins them with a
 * dot and appends the signature of exactly that joined text; Decode splits a token at its dots and
 * returns the decoded middle part. Both rely on the base64url helpers, which translate to and from
 * the engine's standard base64.
 */
#include "core/JWTService.h"

#include <algorithm>

#include "engine/services/Digest.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"

namespace RiloCore::RiloCloud {

std::string JWTService::GenerateToken(const engine::Json& payload, std::string_view secret) {
    // Dump would put a text payload in quotes and escape it, so its raw string is taken instead.
    const std::string payloadText = payload.IsString() ? payload.StringRef() : payload.Dump();
    const std::string signedText = Base64Encode(HEADER) + "." + Base64Encode(payloadText);
    return signedText + "." + HmacSHA256(signedText, secret);
}

std::string JWTService::Decode(std::string_view token) {
    const size_t firstDot = token.find('.');
    const size_t secondDot = firstDot == std::string_view::npos ? firstDot : token.find('.', firstDot + 1);
    // Exactly two dots are required. In "aa.bbbb.cc" they stand at 2 and 7, so the payload is the
    // 4 characters from 3 on.
    if (secondDot == std::string_view::npos || token.find('.', secondDot + 1) != std::string_view::npos) {
        engine::Log::Error("Invalid token specified: the token has no three parts");
        return {};
    }
    bool ok = false;
    std::string payload = Base64Decode(token.substr(firstDot + 1, secondDot - firstDot - 1), &ok);
    if (!ok) {
        engine::Log::Error("Invalid token specified: the payload is not base64url");
        return {};
    }
    return payload;
}

std::string JWTService::Base64Encode(std::string_view bytes) {
    std::string text = engine::Base64Encode(bytes);
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    text.erase(std::remove(text.begin(), text.end(), '='), text.end());
    return text;
}

std::string JWTService::Base64Decode(std::string_view text, bool* ok) {
    std::string standard(text);
    std::replace(standard.begin(), standard.end(), '-', '+');
    std::replace(standard.begin(), standard.end(), '_', '/');
    // Restores the padding: 6 characters get "==", 7 get "=", and a multiple of four needs none.
    // The first step makes the length a multiple of four, so the second can't add to it.
    if (standard.size() % 4 == 2) standard += "==";
    if (standard.size() % 4 == 3) standard += "=";
    return engine::Base64Decode(standard, ok);
}

std::string JWTService::HmacSHA256(std::string_view signedText, std::string_view secret) {
    // The engine's function takes the key first, the reverse of this function's order.
    return Base64Encode(engine::HmacSha256(secret, signedText));
}

}  // namespace RiloCore::RiloCloud
