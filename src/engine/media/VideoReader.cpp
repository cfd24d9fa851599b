/*
 * Opens a video, checks its header and index, then decodes single frames on demand. Open does the
 * checks that need no picture data and returns a reader that keeps the stream open, or logs one
 * error and returns null. DecodeFrame then seeks to the indexed place, compares the PNG's own
 * header with the video's size and only then passes the bytes to the decoder. Because the stream's
 * position is shared state, each read seeks first.
 */
#include "engine/media/VideoReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

std::uint32_t ReadLittleEndian(const std::uint8_t* bytes) {
    // The top byte is widened before the shift, since 0x80 or more shifted by 24 doesn't fit a
    // signed int. The bytes 10 27 00 00 (hex) give 10000.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint32_t ReadBigEndian(const std::uint8_t* bytes) {
    // PNG stores its numbers with the high byte first: 00 00 01 40 (hex) is 320.
    return static_cast<std::uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

bool ReadBytes(std::ifstream& in, std::uint64_t offset, std::uint8_t* out, std::size_t size) {
    // An earlier short read leaves the stream in a failed state, in which seeking and reading do
    // nothing until it is cleared.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size));
    // A failed seek shows up here too, as a count of 0.
    return in.gcount() == static_cast<std::streamsize>(size);
}

std::string Quoted(const std::filesystem::path& file) {
    std::string quoted = "[";  // built up in steps: GCC 12 warns falsely about "[" + a temporary
    quoted += file.string();
    quoted += "]";
    return quoted;
}

bool IsValid(std::uint32_t width, std::uint32_t height, std::uint32_t milliFps, std::uint32_t frameCount) {
    // These limits also protect later steps: both sides fit an int, and a frame count of at least
    // 1 keeps the player's looping from dividing by zero.
    const auto side = [](std::uint32_t pixels) { return pixels >= 1 && pixels <= VideoHeader::kMaxSide; };
    return side(width) && side(height) && milliFps >= 1 && milliFps <= VideoHeader::kMaxMilliFps &&
           frameCount >= 1 && frameCount <= VideoHeader::kMaxFrames;
}

}  // namespace

VideoReader::VideoReader(std::filesystem::path file, std::unique_ptr<std::ifstream> in, VideoHeader header,
                         std::vector<FrameEntry> index)
    : file_(std::move(file)), in_(std::move(in)), header_(header), index_(std::move(index)) {}

VideoReader::~VideoReader() = default;

std::unique_ptr<VideoReader> VideoReader::Open(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code the call reports a missing file instead of throwing.
    const std::uintmax_t fileSize = std::filesystem::file_size(file, error);
    auto in = std::make_unique<std::ifstream>(file, std::ios::binary);
    if (error || !*in) {
        Log::Error("Video file " + Quoted(file) + " can't be read");
        return nullptr;
    }
    std::array<std::uint8_t, VideoHeader::kSize> head{};
    // The read is tested first, so a file shorter than the header is turned away before its bytes
    // are compared.
    if (!ReadBytes(*in, 0, head.data(), head.size()) ||
        std::memcmp(head.data(), VideoHeader::kMagic, sizeof VideoHeader::kMagic) != 0 ||
        ReadLittleEndian(&head[4]) != VideoHeader::kVersion) {
        Log::Error("Video file " + Quoted(file) + " is not a video");
        return nullptr;
    }
    const std::uint32_t width = ReadLittleEndian(&head[8]), height = ReadLittleEndian(&head[12]);
    const std::uint32_t milliFps = ReadLittleEndian(&head[16]), frameCount = ReadLittleEndian(&head[20]);
    if (!IsValid(width, height, milliFps, frameCount)) {
        Log::Error("Video file " + Quoted(file) + " has a damaged header");
        return nullptr;
    }
    const VideoHeader header{static_cast<int>(width), static_cast<int>(height), milliFps,
                             static_cast<int>(frameCount)};
    // Eight bytes for each frame: 30 frames take 240. The frame count was checked above, which
    // caps the table at 800000 bytes.
    std::vector<std::uint8_t> table(std::size_t{frameCount} * 8);
    if (!ReadBytes(*in, VideoHeader::kSize, table.data(), table.size())) {
        Log::Error("Video file " + Quoted(file) + " has a damaged index");
        return nullptr;
    }
    std::vector<FrameEntry> index;
    for (std::size_t i = 0; i < table.size(); i += 8) {
        const FrameEntry entry{ReadLittleEndian(&table[i]), ReadLittleEndian(&table[i + 4])};
        // The sum is made in a wider type: in 32 bits, offset 4294967295 plus size 2 would wrap to
        // 1 and pass. Keeping each entry inside the file also bounds the buffer that DecodeFrame
        // allocates.
        if (entry.size == 0 || static_cast<std::uintmax_t>(entry.offset) + entry.size > fileSize) {
            Log::Error("Video file " + Quoted(file) + " has a damaged index");
            return nullptr;
        }
        index.push_back(entry);
    }
    return std::unique_ptr<VideoReader>(new VideoReader(file, std::move(in), header, std::move(index)));
}

std::shared_ptr<Image> VideoReader::DecodeFrame(int index) {
    if (index < 0 || index >= static_cast<int>(index_.size())) {
        Log::Error("Video file " + Quoted(file_) + " has no frame [" + std::to_string(index) + "]");
        return nullptr;
    }
    const FrameEntry& entry = index_[static_cast<std::size_t>(index)];
    std::vector<std::uint8_t> bytes(entry.size);
    // The index was checked against the size at opening, but the file may have been cut since, so
    // a short read is still an error here.
    if (!ReadBytes(*in_, entry.offset, bytes.data(), bytes.size()) || !LooksLikeAFrame(bytes)) {
        Log::Error("Video file " + Quoted(file_) + " has a damaged frame [" + std::to_string(index) + "]");
        return nullptr;
    }
    // The picture decoder logs what it finds wrong deeper inside.
    return PngCodec::LoadPngFromMemory(bytes);
}

// A PNG whose header chunk gives the video's size.
bool VideoReader::LooksLikeAFrame(const std::vector<std::uint8_t>& bytes) const {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length test comes first because the height ends at byte 24. Before it come 8 bytes of
    // signature, 4 of chunk length, the chunk name at 12 and the width at 16.
    return bytes.size() >= 24 && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0 &&
           std::memcmp(&bytes[12], "IHDR", 4) == 0 &&
           ReadBigEndian(&bytes[16]) == static_cast<std::uint32_t>(header_.width) &&
           ReadBigEndian(&bytes[20]) == static_cast<std::uint32_t>(header_.height);
}

}  // namespace engine
