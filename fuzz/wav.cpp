// The WAV reader behind every sound clip.
#include "FuzzSupport.h"
#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = farmfuzz::WriteScratchFile("clip.wav", data, size);
    // A file that yields no clip is an accepted outcome; one that loads must also survive having
    // its length computed.
    if (const auto clip = engine::AudioClip::LoadFile(file.string(), "clip")) (void)clip->length();
    return 0;
}
