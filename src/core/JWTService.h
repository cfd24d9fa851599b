#pragma once

#include <string>
#include <string_view>

namespace engine {
class Json;
}

namespace RiloCore::RiloCloud {

// JSON Web Tokens signed with HMAC-SHA256 (RFC 7519, RFC 7515), in the compact form
// header.payload.signature, each part base64url without padding. Nothing here logs a secret.
class JWTService {
  public:
    JWTService() = delete;

    static constexpr std::string_view HEADER = R"({"typ":"JWT","alg":"HS256"})";

    // The payload written compactly, members in their order; a payload that is text already is
    // signed as it is.
    static std::string GenerateToken(const engine::Json& payload, std::string_view secret);
    // The payload's text; a malformed token gives "" and logs "Invalid token specified: " and the cause.
    static std::string Decode(std::string_view token);

    // base64url without padding, and back (padding optional). Bad input: "" and *ok false.
    static std::string Base64Encode(std::string_view bytes);
    static std::string Base64Decode(std::string_view text, bool* ok = nullptr);
    // The encoded signature of the signed text with the secret as key.
    static std::string HmacSHA256(std::string_view signedText, std::string_view secret);
};

}  // namespace RiloCore::RiloCloud
