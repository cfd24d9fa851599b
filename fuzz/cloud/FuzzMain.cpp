// One libFuzzer program per target: FARM_FUZZ_TARGET names the entry point.
#include <cstdlib>

#include "CloudFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!farmfuzz::FARM_FUZZ_TARGET(data, size)) std::abort();
    return 0;
}
