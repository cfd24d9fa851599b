/*
 * Writes and reads WAV files byte by byte, so the result does not depend on the machine's byte
 * order. writeWav puts out a fixed header and then the samples, while readWav walks the chunks
 * until it has seen a format and then the data. Reading reports an unsuitable file by returning
 * nothing; writing throws when the file cannot be opened.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

void put16(std::ofstream& out, std::uint16_t value) {
    // Low byte first: 0x1234 goes out as 34 12.
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

std::uint32_t get(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    // The cast keeps a byte above 127 from spreading its sign over the value. The caller must make
    // sure that the range lies inside `bytes`.
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

void writeWav(const std::filesystem::path& path, const Samples& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // 36 counts what follows this field up to the samples: 4 for "WAVE", 24 for the fmt chunk and
    // 8 for the data header.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (const float s : samples) {
        const long value = std::lround(std::clamp(s, -1.f, 1.f) * 32767.f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }
}

std::optional<Samples> readWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as empty and ends here too.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return {};
    int channels = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = get(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) return {};
        if (id == "fmt ") {
            if (size < 16 || get(bytes, body, 2) != 1 || get(bytes, body + 4, 4) != kSampleRate ||
                get(bytes, body + 14, 2) != 16)
                return {};
            channels = static_cast<int>(get(bytes, body + 2, 2));
        } else if (id == "data" && channels > 0) {
            // Bytes short of a whole frame are dropped: 10 bytes of stereo give 2 samples.
            Samples samples(size / 2 / channels);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                double sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += static_cast<std::int16_t>(get(bytes, body + (i * channels + c) * 2, 2));
                samples[i] = static_cast<float>(sum / channels / 32768.0);
            }
            return samples;
        }
        // Chunks start at even offsets, so an odd size is followed by a pad byte: a body of 5
        // bytes moves on by 6.
        at = body + size + (size & 1);
    }
    return {};
}

}  // namespace soundgen
