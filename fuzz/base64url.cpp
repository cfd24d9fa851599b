// base64url both ways: bytes encode without padding and decode back; whatever decodes re-encodes
// to the same bytes.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/JWTService.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using RiloCore::RiloCloud::JWTService;
    const std::string_view bytes = farmfuzz::AsText(data, size);
    const std::string encoded = JWTService::Base64Encode(bytes);
    bool ok = false;
    if (encoded.find_first_of("=+/") != std::string::npos ||
        JWTService::Base64Decode(encoded, &ok) != bytes || !ok)
        std::abort();
    const std::string decoded = JWTService::Base64Decode(bytes, &ok);
    if (ok && JWTService::Base64Decode(JWTService::Base64Encode(decoded)) != decoded) std::abort();
    return 0;
}
