#pragma once
// 16-bit PCM WAV files, the one format the game's clips come in.

#include <filesystem>
#include <optional>

#include "Dsp.h"

namespace soundgen {

// Mono, kSampleRate; samples are clamped to the 16-bit range.
void writeWav(const std::filesystem::path& path, const Samples& samples);

// Mono or the mean of several channels; nothing when the file is not 16-bit PCM at kSampleRate.
std::optional<Samples> readWav(const std::filesystem::path& path);

}  // namespace soundgen
