// The answer of an analytics event: only an Error answer with the error "BAD_VERSION" switches its
// kind off.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/AnalyticsResponse.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const RiloCore::Analytics::AnalyticsResponse response(farmfuzz::AsText(data, size));
    if (response.isBadVersion && (response.IsResultOk() || response.error != "BAD_VERSION")) std::abort();
    return 0;
}
