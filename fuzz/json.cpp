// The JSON reader and writer: whatever reads must write back to text that reads the same.
#include "engine/services/Json.h"

#include <cstdlib>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto json = engine::Json::Parse(farmfuzz::AsText(data, size), &error);
    if (!json) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    // Non-finite doubles are written as null, so the second text is compared, not the values.
    for (const int indent : {-1, 2}) {
        const std::string text = json->Dump(indent);
        const auto again = engine::Json::Parse(text);
        if (!again || again->Dump(indent) != text) std::abort();
    }
    return 0;
}
