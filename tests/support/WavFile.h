/*
 * Builds a WAV file in memory from a signal function. MakeWav encodes the samples first, channels
 * interleaved, because the header in front of them states their size. PutLe writes the numbers.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace farmtest {

inline constexpr uint16_t kPcm = 1;
inline constexpr uint16_t kFloat = 3;

struct WavFormat {
    uint16_t encoding;
    uint16_t bits;
    uint16_t channels;
    uint32_t rate;
};

// Low byte first: 0x1234 in two bytes is appended as 0x34, 0x12.
inline void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A RIFF WAVE file of `frames` frames whose channel c at time t holds signal(c, t).
inline std::string MakeWav(const WavFormat& format, int frames,
                           const std::function<double(int, double)>& signal) {
    std::string data;
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < format.channels; ++c) {
            const double v = signal(c, static_cast<double>(i) / format.rate);
            // The branch taken fixes the sample size at 4, 1 or 2 bytes, so format.bits must be 32
            // for kFloat and 8 or 16 otherwise, or the header will not match the data.
            if (format.encoding == kFloat) {
                const float f = static_cast<float>(v);
                uint32_t bits;
                std::memcpy(&bits, &f, sizeof bits);
                PutLe(data, bits, 4);
            } else if (format.bits == 8) {
                // Eight-bit samples are unsigned around 128: 0 becomes 128 and -0.5 becomes 64.
                PutLe(data, static_cast<uint32_t>(std::lround(128 + v * 128)), 1);
            } else {
                PutLe(data, static_cast<uint32_t>(static_cast<int32_t>(std::lround(v * 32767))), 2);
            }
        }
    }
    const uint16_t blockAlign = format.channels * format.bits / 8;
    std::string wav = "RIFF";
    // The size leaves out the first 8 of the 44 header bytes, hence 36 plus the data.
    PutLe(wav, static_cast<uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    PutLe(wav, 16, 4);
    PutLe(wav, format.encoding, 2);
    PutLe(wav, format.channels, 2);
    PutLe(wav, format.rate, 4);
    PutLe(wav, format.rate * blockAlign, 4);
    PutLe(wav, blockAlign, 2);
    PutLe(wav, format.bits, 2);
    wav += "data";
    PutLe(wav, static_cast<uint32_t>(data.size()), 4);
    return wav + data;
}

}  // namespace farmtest
