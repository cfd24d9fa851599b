/*
 * Checks the token service against a published signature, then against its own inverse functions,
 * and last on malformed input. A token is three base64url parts joined by dots: the header, the
 * payload, and a signature over the first two with the dot between them. The tests call static
 * functions only and share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/JWTService.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"

using RiloCore::RiloCloud::JWTService;

namespace {

// The HMAC-SHA256 example of RFC 7515, appendix A.1: its key, signing input and signature.
TEST(JWTService, SignsTheStandardsExampleToItsKnownSignature) {
    // Starts as false so that the assertion proves the decoder reported success; the failure check
    // in the last test starts from true for the same reason.
    bool ok = false;
    // The key is written as base64url text and has to be turned into its raw bytes first, since
    // signing with the text itself would give another signature.
    const std::string key = JWTService::Base64Decode(
        "AyM1SysPpbyDfgZld3umj1qzKObwVMkoqQ-EstJQLr_T-1qS0gZH75aKtMN3Yj0iPS4hcgUuTwjAzZr1Z9CAow", &ok);
    ASSERT_TRUE(ok);
    const std::string signingInput =
        "eyJ0eXAiOiJKV1QiLA0KICJhbGciOiJIUzI1NiJ9."
        "eyJpc3MiOiJqb2UiLA0KICJleHAiOjEzMDA4MTkzODAsDQogImh0dHA6Ly9leGFtcGxlLmNvbS9pc19yb290Ijp0cnVlfQ";
    EXPECT_EQ(JWTService::HmacSHA256(signingInput, key), "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
}

TEST(JWTService, EveryTokenHasThreeUnpaddedPartsThatDecodeBack) {
    // Payload lengths of every remainder mod 3, and bytes whose standard base64 holds '+' and '/'.
    const engine::Json payloads[] = {
        engine::Json::Object(),
        engine::Json::Object({{"a", 1}}),
        engine::Json::Object({{"text", "\xfb\xff?>~"}, {"n", 2.5}}),
        engine::Json::Object({{"name", "Ünïcødé ✓ שלום"}, {"list", engine::Json::Array({1, 2, 3})}}),
        engine::Json("{\"already\":\"text\"}"),
    };
    for (const engine::Json& payload : payloads) {
        SCOPED_TRACE(payload.Dump());
        const std::string token = JWTService::GenerateToken(payload, "secret");
        EXPECT_EQ(token.find_first_of("=+/"), std::string::npos) << token;
        const size_t first = token.find('.');
        const size_t second = token.find('.', first + 1);
        ASSERT_NE(second, std::string::npos);
        EXPECT_EQ(token.find('.', second + 1), std::string::npos);
        EXPECT_EQ(JWTService::Base64Decode(token.substr(0, first)), R"({"typ":"JWT","alg":"HS256"})");
        // A string payload goes into the token as its bare text, without JSON quotes; other
        // payloads go in as their dump.
        const std::string text = payload.IsString() ? payload.StringRef() : payload.Dump();
        EXPECT_EQ(JWTService::Decode(token), text);
        // The signed text ends just before the second dot.
        EXPECT_EQ(token.substr(second + 1), JWTService::HmacSHA256(token.substr(0, second), "secret"));
    }
}

TEST(JWTService, AMalformedTokenGivesTheEmptyPayloadAndALogLine) {
    // Covers too few parts, too many (also with an empty fourth), a character outside the
    // alphabet, and a middle part of one character, which cannot hold a whole byte.
    const char* tokens[] = {"", "nodots", "one.dot", "four.dots.in.it", "a.b!c.d", "a.b.c.", "a.x.c"};
    for (const char* token : tokens) {
        SCOPED_TRACE(token);
        engine::LogCapture logs;
        EXPECT_EQ(JWTService::Decode(token), "");
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Invalid token specified: "));
    }
}

TEST(JWTService, Base64UrlRoundTripsBytesWithoutPadding) {
    // Lengths 0 to 4 reach each remainder mod 3. The explicit length 5 keeps the leading zero byte
    // from ending the string; its first three bytes are "AP/+" in standard base64 and need the two
    // replaced characters here.
    const std::string inputs[] = {"", "f", "fo", "foo", "foob", std::string("\0\xff\xfe\x3e\x3f", 5)};
    for (const std::string& bytes : inputs) {
        const std::string text = JWTService::Base64Encode(bytes);
        EXPECT_EQ(text.find_first_of("=+/"), std::string::npos);
        bool ok = false;
        EXPECT_EQ(JWTService::Base64Decode(text, &ok), bytes);
        EXPECT_TRUE(ok);
    }
    bool ok = true;
    EXPECT_EQ(JWTService::Base64Decode("abcde", &ok), "");
    EXPECT_FALSE(ok) << "a length of 1 mod 4 is no base64";
}

}  // namespace
