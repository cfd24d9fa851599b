#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::test {

// A clip whose every sample is `value`: the rendered mix then shows each voice's gain directly.
inline std::shared_ptr<AudioClip> ConstantClip(double seconds, float value = 0.5f,
                                               std::string name = "Tone") {
    const auto frames = static_cast<size_t>(std::llround(seconds * AudioClip::kSampleRate));
    return AudioClip::FromSamples(std::move(name), std::vector<float>(frames * 2, value), 2,
                                  AudioClip::kSampleRate);
}

}  // namespace engine::test
