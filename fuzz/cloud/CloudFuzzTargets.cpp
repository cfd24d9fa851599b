/*
 * Hands arbitrary bytes to the parsers of cloud and analytics answers and to the token and
 * base64url codecs, then compares the results with each other or with the input. Each check starts
 * with Text, which mutes the console log and views the bytes in place. No check depends on another
 * having run.
 */
#include "CloudFuzzTargets.h"

#include <string_view>

#include "core/AnalyticsResponse.h"
#include "core/JWTService.h"
#include "core/Response.h"
#include "engine/services/Log.h"

namespace farmfuzz {

namespace {

std::string_view Text(const uint8_t* data, size_t size) {
    // Every run logs its refusals; a fuzzer has no use for the console.
    static const bool quiet = (engine::Log::SetConsoleEnabled(false), true);
    (void)quiet;
    return {reinterpret_cast<const char*>(data), size};
}

using RiloCore::RiloCloud::JWTService;
using RiloCore::RiloCloud::ResultType;

}  // namespace

bool CloudResponse(const uint8_t* data, size_t size) {
    const std::string_view text = Text(data, size);
    const RiloCore::RiloCloud::Response response(text);
    const RiloCore::RiloCloud::SignupAnonResponse signup(text);
    const RiloCore::RiloCloud::RegisterDeviceResponse device(text);
    // Comparing the two flags catches both directions: a "1" not read as Ok, and anything else
    // read as Ok.
    const bool okMeansOne = (response.resultType == ResultType::Ok) == (response.result == "1");
    const bool tokensOnlyWhenOk =
        signup.IsResultOk() || (signup.userToken.empty() && signup.jwtPassphrase.empty());
    return okMeansOne && tokensOnlyWhenOk && (device.IsResultOk() || device.deviceToken.empty()) &&
           response.text == text;
}

bool AnalyticsResponse(const uint8_t* data, size_t size) {
    const RiloCore::Analytics::AnalyticsResponse response(Text(data, size));
    return !response.isBadVersion || (!response.IsResultOk() && response.error == "BAD_VERSION");
}

bool JwtDecode(const uint8_t* data, size_t size) {
    const std::string_view text = Text(data, size);
    // The result is dropped, as arbitrary text need not be a token; this call only has to return.
    JWTService::Decode(text);
    const std::string token = JWTService::GenerateToken(engine::Json(text), "fuzz");
    return token.find_first_of("=+/") == std::string::npos && JWTService::Decode(token) == text;
}

bool Base64Url(const uint8_t* data, size_t size) {
    const std::string_view bytes = Text(data, size);
    const std::string encoded = JWTService::Base64Encode(bytes);
    bool ok = false;
    // The outcome is kept here because the next decode overwrites ok.
    const bool roundTrip = JWTService::Base64Decode(encoded, &ok) == bytes && ok;
    const std::string decoded = JWTService::Base64Decode(bytes, &ok);
    // Input that does not decode passes; otherwise the decoded bytes are compared, not the text
    // they came from.
    const bool stable = !ok || JWTService::Base64Decode(JWTService::Base64Encode(decoded)) == decoded;
    return roundTrip && stable && encoded.find_first_of("=+/") == std::string::npos;
}

}  // namespace farmfuzz
