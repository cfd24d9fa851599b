// The settings assets and the sound event table they name.
#include "FuzzSupport.h"
#include "core/SettingsAssets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    // This asset stays fixed and names the table that each input replaces, so the table's reader
    // is reached even when the input is no valid settings text.
    farmfuzz::SetTextResource("fuzz/extra_naming_events", R"({"audioEvents":"fuzz/audio_events"})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = farmfuzz::AsText(data, size);
    // One text serves as both settings and event table.
    farmfuzz::SetTextResource("fuzz/settings", text);
    farmfuzz::SetTextResource("fuzz/audio_events", text);
    RiloCore::SettingsAssets::LoadGameSettings("fuzz/settings");
    RiloCore::SettingsAssets::LoadExtraSettings("fuzz/settings");
    RiloCore::SettingsAssets::LoadExtraSettings("fuzz/extra_naming_events");
    return 0;
}
