// The text conversions of a general picture's entry: every text gives a value or a neutral one,
// and a size, when there is one, reads back from its own text form.
#include <cmath>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "core/ServerImage.h"
#include "engine/services/Json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using RiloCore::ServerImage;
    const std::string_view text = farmfuzz::AsText(data, size);
    ServerImage::ParsePriority(text);
    ServerImage::ParseTimestamp(text);
    if (!std::isfinite(ServerImage::ParseImageRatio(text))) std::abort();
    if (const auto pixels = ServerImage::ParseSize(text)) {
        const std::string again = "(" + std::to_string(pixels->x) + "," + std::to_string(pixels->y) + ")";
        if (ServerImage::ParseSize(again) != pixels) std::abort();
    }
    // The same text as every field of an entry, and the entry itself as a document.
    const std::string field(text);
    const engine::Json entry = engine::Json::Object(
        {{"url", field}, {"priority", field}, {"timestamp", field}, {"size", field}, {"imageRatio", field}});
    ServerImage::FromJson("Fuzz", entry);
    if (const auto parsed = engine::Json::Parse(text)) ServerImage::FromJson("Fuzz", *parsed);
    return 0;
}
