/*
 * Sends a small picture through PngCodec and back, from a file and from memory, and checks how
 * failures are reported. The pixels must return byte for byte and without a log entry. A failed
 * load gives null and a failed save gives false, each with exactly one error, which names the path
 * when there is one. A LogCapture is made anew for each failing case so that its count covers that
 * case alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/PngCodec.h"
#include "engine/render/RenderTestFiles.h"
#include "engine/services/LogCapture.h"

namespace engine {
namespace {

using testing::ScratchPath;
using testing::WriteScratchFile;

Image SamplePicture() {
    Image image(3, 2);
    image.Set(0, 0, {217, 68, 58, 255});
    image.Set(1, 0, {255, 0, 0, 128});  // straight alpha must survive the trip unchanged
    // At alpha 1 a premultiplied channel would round to 0, so this colour survives only if it is
    // stored straight.
    image.Set(2, 0, {10, 20, 30, 1});
    image.Set(0, 1, {255, 253, 246, 255});
    image.Set(2, 1, {74, 44, 26, 200});
    // Pixel (1, 1) was never set, so a fully transparent one makes the trip as well.
    return image;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PngCodecTest, SaveThenLoadGivesTheSamePixels) {
    LogCapture log;
    const Image original = SamplePicture();
    const std::string path = ScratchPath("sample.png");
    ASSERT_TRUE(PngCodec::SavePng(path, original));

    const auto fromFile = PngCodec::LoadPng(path);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->Width(), 3);
    EXPECT_EQ(fromFile->Height(), 2);
    EXPECT_EQ(fromFile->Bytes(), original.Bytes());

    const auto fromMemory = PngCodec::LoadPngFromMemory(ReadBytes(path));
    ASSERT_NE(fromMemory, nullptr);
    EXPECT_EQ(fromMemory->Bytes(), original.Bytes());
    EXPECT_EQ(log.Count(), 0u);
}

TEST(PngCodecTest, UnreadableFilesLogOneErrorNamingThePath) {
    // The eight signature bytes are right, so the failure comes from what follows them. The next
    // file has no bytes at all, and the third does not exist.
    const std::string corrupt =
        WriteScratchFile("corrupt.png", "\x89PNG\r\n\x1a\n this is not the rest of a PNG");
    const std::string truncated = WriteScratchFile("empty.png", "");
    const std::string missing = ScratchPath("missing.png");
    for (const std::string& path : {corrupt, truncated, missing}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(PngCodec::LoadPng(path), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, path));
    }
}

TEST(PngCodecTest, CorruptMemoryLogsOneError) {
    const std::vector<std::uint8_t> garbage = {0x89, 'P', 'N', 'G', 1, 2, 3};
    for (const auto& bytes : {garbage, std::vector<std::uint8_t>{}}) {
        LogCapture log;
        EXPECT_EQ(PngCodec::LoadPngFromMemory(bytes), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
}

TEST(PngCodecTest, SaveFailuresLogOneErrorAndReturnFalse) {
    // ScratchPath creates the test's own folder but not the folders inside the name, so this file
    // cannot be opened for writing. In the second case the path is fine and the image has no
    // pixels.
    const std::string intoMissingFolder = ScratchPath("no/such/folder/out.png");
    struct Case {
        std::string path;
        Image image;
    };
    for (const Case& c :
         {Case{intoMissingFolder, SamplePicture()}, Case{ScratchPath("empty.png"), Image()}}) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_FALSE(PngCodec::SavePng(c.path, c.image));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.path));
    }
}

}  // namespace
}  // namespace engine
