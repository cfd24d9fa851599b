/*
 * Loads a RIFF WAVE file whole and walks its chunks in file order, stepping over those it has no
 * use for. The fmt chunk gives channels and rate; the first data chunk gives the samples and ends
 * the walk.
 */
#include "WavReader.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Takes the highest byte first, so the bytes 44 AC read as 0xAC44, which is 44100. The caller
// makes sure that at + size lies within the bytes.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

std::optional<WavFile> readWavFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    WavFile wav;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) return std::nullopt;
        if (id == "fmt ") {
            if (size < 16 || littleEndian(bytes, body, 2) != 1 || littleEndian(bytes, body + 14, 2) != 16)
                return std::nullopt;
            wav.channels = static_cast<int>(littleEndian(bytes, body + 2, 2));
            wav.sampleRate = static_cast<int>(littleEndian(bytes, body + 4, 4));
        } else if (id == "data") {
            // Samples mean nothing without a channel count, so fmt has to come before data.
            if (wav.channels == 0) return std::nullopt;
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, body + i, 2)));
            return wav;
        }
        // Chunks start on even offsets: a body of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}
