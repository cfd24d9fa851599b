// The localization text files, as the manager and the check read them.
#include "FuzzSupport.h"
#include "core/LocalizationFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    farmfuzz::SetTextResource("Localization/localizedText_xx", farmfuzz::AsText(data, size));
    const auto file = RiloCore::LocalizationFile::Load("Localization/localizedText_xx");
    for (const auto& item : file.data.items) (void)item.key.size();
    return 0;
}
