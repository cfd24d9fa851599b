/*
 * Checks that video clips survive a round trip from VideoWriter to VideoReader, and that damaged
 * ones are refused. Clips are written into a temporary directory, read back or altered byte by
 * byte, and opened again. Damage to the header or index makes Open fail, while damage inside a
 * frame shows only when DecodeFrame reaches it. Captured logs matter as much as return values,
 * since a refusal has to log exactly one error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

#include "VideoFixture.h"
#include "engine/media/VideoReader.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TestTempDir.h"

namespace mediatest {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::VideoReader;
using engine::VideoWriter;

class VideoFile : public ::testing::Test {
  protected:
    engine::testing::TempDir dir;
    LogCapture logs;
    std::filesystem::path clip = dir / "clip.fvid";
};

TEST_F(VideoFile, FramesComeBackPixelForPixelWithTheHeader) {
    engine::Image shaded(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Each channel stays within a byte: at x = 4 red is 200 and alpha 95, at y = 2 green
            // is 160. The varying alpha would expose a format that drops or premultiplies it.
            shaded.Set(x, y,
                       {static_cast<std::uint8_t>(50 * x), static_cast<std::uint8_t>(80 * y), 7,
                        static_cast<std::uint8_t>(255 - 40 * x)});
        }
    }
    VideoWriter writer(12.5);
    ASSERT_TRUE(writer.AddFrame(shaded));
    ASSERT_TRUE(writer.AddFrame(FlatImage(5, 3, ColourOf(1))));
    ASSERT_TRUE(writer.Save(clip));

    auto reader = VideoReader::Open(clip);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->header().width, 5);
    EXPECT_EQ(reader->header().height, 3);
    EXPECT_DOUBLE_EQ(reader->header().fps(), 12.5);
    EXPECT_EQ(reader->header().frameCount, 2);
    // Two frames at 12.5 per second last 2 / 12.5 = 0.16 s.
    EXPECT_DOUBLE_EQ(reader->header().duration(), 0.16);
    // Frames are read in any order.
    auto second = reader->DecodeFrame(1);
    auto first = reader->DecodeFrame(0);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Bytes(), shaded.Bytes());
    EXPECT_EQ(second->Bytes(), FlatImage(5, 3, ColourOf(1)).Bytes());
    EXPECT_EQ(logs.Count(), 0u);
}

TEST_F(VideoFile, TheWriterTakesOnlyFramesOfTheFirstSizeAndReplacesTheFileWhole) {
    VideoWriter writer(10);
    EXPECT_FALSE(writer.Save(clip));  // nothing to save yet
    EXPECT_FALSE(std::filesystem::exists(clip));
    ASSERT_TRUE(writer.AddFrame(FlatImage(8, 6, ColourOf(0))));
    EXPECT_FALSE(writer.AddFrame(FlatImage(8, 5, ColourOf(1))));
    EXPECT_FALSE(writer.AddFrame(engine::Image()));
    // Refused frames leave the writer as it was, so it can still save the one good frame below.
    EXPECT_EQ(writer.frameCount(), 1);
    // One error each for the empty save, the 8x5 frame and the empty image.
    EXPECT_EQ(logs.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(logs.Contains("frame [1] is 8x5, not 8x6"));

    // Puts unrelated content in place of the clip, so the save has to replace an existing file and
    // leave none of the old bytes behind.
    WriteBytes(clip, std::vector<char>(1000, 'x'));
    ASSERT_TRUE(writer.Save(clip));
    EXPECT_FALSE(std::filesystem::exists(dir / "clip.fvid.part"));
    auto reader = VideoReader::Open(clip);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->header().frameCount, 1);

    // A frame rate of zero is reported when saving, and no file may be left behind.
    VideoWriter still(0);
    still.AddFrame(FlatImage(8, 6, ColourOf(0)));
    EXPECT_FALSE(still.Save(dir / "still.fvid"));
    EXPECT_FALSE(std::filesystem::exists(dir / "still.fvid"));
}

TEST_F(VideoFile, AFileThatIsNotAWholeVideoIsRefusedWithOneError) {
    ASSERT_TRUE(WriteClip(clip, 10, 3));
    const std::vector<char> good = ReadBytes(clip);
    // Overwrites four bytes with the lowest byte first. The cases below use it at 4 for the
    // version, 8 for the width, 12 for the height, 16 for the frame rate and 20 for the frame
    // count.
    const auto setWord = [](std::vector<char>& bytes, std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
    };
    struct Case {
        const char* name;
        std::function<void(std::vector<char>&)> damage;
        const char* message;
    };
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "is not a video"},
        {"text", [](auto& b) { b.assign(40, 'a'); }, "is not a video"},
        {"another version", [&](auto& b) { setWord(b, 4, 2); }, "is not a video"},
        {"no width", [&](auto& b) { setWord(b, 8, 0); }, "has a damaged header"},
        {"far too tall", [&](auto& b) { setWord(b, 12, 100000); }, "has a damaged header"},
        {"no frame rate", [&](auto& b) { setWord(b, 16, 0); }, "has a damaged header"},
        {"no frames", [&](auto& b) { setWord(b, 20, 0); }, "has a damaged header"},
        {"more frames than indexed", [&](auto& b) { setWord(b, 20, 50000); }, "has a damaged index"},
        {"cut in its index", [](auto& b) { b.resize(30); }, "has a damaged index"},
        {"cut in its last frame", [](auto& b) { b.pop_back(); }, "has a damaged index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case damages a fresh copy, so earlier damage can't cause a later refusal.
        std::vector<char> bytes = good;
        c.damage(bytes);
        WriteBytes(clip, bytes);
        // Cleared for each case, so the count of one belongs to this Open alone.
        logs.Clear();
        EXPECT_FALSE(VideoReader::Open(clip));
        EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(logs.Contains(c.message));
    }
    logs.Clear();
    EXPECT_FALSE(VideoReader::Open(dir / "missing.fvid"));
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(logs.Contains("can't be read"));
}

TEST_F(VideoFile, ADamagedFrameIsRefusedWithOneErrorAndTheOthersStillRead) {
    ASSERT_TRUE(WriteClip(clip, 10, 4));
    std::vector<char> bytes = ReadBytes(clip);
    bytes[FrameOffset(bytes, 1) + 1] = 'Q';  // not a PNG
    // The search starts at the third frame, as the earlier frames are PNG pictures with IDAT
    // chunks of their own. Adding 4 skips the chunk's name and lands on its data.
    const std::uint32_t third = FrameOffset(bytes, 2);
    const std::string_view chunk = "IDAT";
    const auto data = std::search(bytes.begin() + third, bytes.end(), chunk.begin(), chunk.end()) + 4;
    for (auto byte = data; byte != data + 6; ++byte) *byte = static_cast<char>(~*byte);  // a damaged picture
    // A PNG starts with 8 signature bytes, then a 4-byte length and the name IHDR, so the width
    // fills bytes 16 to 19, highest first. Flipping the lowest bit of byte 19 changes the width by
    // one.
    bytes[FrameOffset(bytes, 3) + 19] ^= 1;  // a PNG of another width
    WriteBytes(clip, bytes);

    // Opening still works, because the edits keep the file's length and leave its header and index
    // alone.
    auto reader = VideoReader::Open(clip);
    ASSERT_TRUE(reader);
    // 1 to 3 are the damaged frames; 4 and -1 lie just outside the clip and must be refused in the
    // same way.
    for (int frame : {1, 2, 3, 4, -1}) {
        SCOPED_TRACE(frame);
        logs.Clear();
        EXPECT_FALSE(reader->DecodeFrame(frame));
        EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    }
    EXPECT_TRUE(reader->DecodeFrame(0));
}

}  // namespace
}  // namespace mediatest
