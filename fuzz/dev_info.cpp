// The development identity file of the command line: taken only with all three texts.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/DevInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto info = RiloCore::RiloCloud::DevInfo::Parse(farmfuzz::AsText(data, size), "fuzz");
    if (info && (info->jwtPassphrase.empty() || info->userToken.empty() || info->deviceToken.empty()))
        std::abort();
    return 0;
}
