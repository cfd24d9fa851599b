// The country table of the language choice.
#include "FuzzSupport.h"
#include "core/Country_SupportedLanguages.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // LoadFromResources takes no text, so the input must already stand under the path it reads.
    farmfuzz::SetTextResource(RiloCore::Country_SupportedLanguages::RESOURCE_PATH,
                              farmfuzz::AsText(data, size));
    const auto table = RiloCore::Country_SupportedLanguages::LoadFromResources();
    for (const auto& entry : table.entries) {
        // The results are dropped: looking up an entry by its own title and codes only has to
        // finish.
        table.FindByTitle(entry.country.title);
        for (const auto& code : entry.country.CountryCode) table.FindByCountryCode(code);
    }
    // Runs a lookup even when the table came out empty.
    table.FindByCountryCode("IL");
    return 0;
}
