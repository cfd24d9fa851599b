#pragma once
// Reads the 16-bit PCM WAV files of the sound library, and nothing else.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct WavFile {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // interleaved

    double seconds() const { return double(samples.size()) / channels / sampleRate; }
};

// Nothing when the file is missing, truncated or not 16-bit PCM.
std::optional<WavFile> readWavFile(const std::filesystem::path& path);
