// The preferences file: any prefs.json opens (or is kept aside) and every key reads back.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/services/PrefsStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = farmfuzz::FreshFolder();
    farmfuzz::WriteScratchFile("folder/prefs.json", data, size);
    engine::PrefsStore store;
    const bool loaded = store.Open(folder);
    if (!loaded && !store.Keys().empty()) std::abort();  // a corrupt file leaves the store empty
    for (const std::string& key : store.Keys()) {
        store.GetInt(key);
        store.GetString(key);
        store.GetCounter(key);
    }
    store.Snapshot().Dump(2);
    return 0;
}
