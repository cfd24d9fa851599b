// Tokens: any text decodes without harm, and a token signed over the bytes decodes back to them,
// with no "=", "+" or "/" in it.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/JWTService.h"
#include "engine/services/Json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using RiloCore::RiloCloud::JWTService;
    const std::string_view text = farmfuzz::AsText(data, size);
    JWTService::Decode(text);
    const std::string token = JWTService::GenerateToken(engine::Json(text), "fuzz");
    if (token.find_first_of("=+/") != std::string::npos || JWTService::Decode(token) != text) std::abort();
    return 0;
}
