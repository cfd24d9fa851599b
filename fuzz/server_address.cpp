// The --server address: what is taken is an http or https address without a trailing "/", and
// taking it again changes nothing.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/ServerHost.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto url = RiloCore::ServerHost::Normalized(farmfuzz::AsText(data, size));
    if (!url) return 0;
    const bool web = url->starts_with("http://") || url->starts_with("https://");
    if (!web || url->ends_with('/') || RiloCore::ServerHost::Normalized(*url) != url) std::abort();
    return 0;
}
