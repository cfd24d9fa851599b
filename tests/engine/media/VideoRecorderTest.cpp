/*
 * Runs the recorder program through the shell on PNG screenshots made in a temporary folder, then
 * opens the video it wrote and checks size, rate and pixels. Everything the program gets is one
 * string of options and quoted paths. Its exit status is part of the contract: 0 for a written
 * video, 2 for unusable arguments, 1 for a screenshot that is missing.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "VideoFixture.h"
#include "engine/media/VideoReader.h"
#include "engine/render/PngCodec.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TestTempDir.h"

namespace mediatest {
namespace {

using engine::Rgba8;

// The recorder tool (tools/videorec), run as a program on screenshots made here.
class Recorder : public ::testing::Test {
  protected:
    // The program's exit status.
    int Run(const std::string& arguments) {
        // The single quotes keep a path with spaces in one piece. Error output is dropped, so only
        // the exit status tells a failure.
        const std::string command = std::string("'") + VIDEOREC_PROGRAM + "' " + arguments + " 2>/dev/null";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, and the code can be read from it
        // only after a normal exit. -1 matches no status expected here.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The path comes back in quotes, ready to join the argument string, and is not usable as a
    // file name.
    std::string Screenshot(const std::string& name, const engine::Image& image) {
        const std::string path = (dir / name).string();
        EXPECT_TRUE(engine::PngCodec::SavePng(path, image));
        return "'" + path + "'";
    }

    engine::testing::TempDir dir;
    engine::LogCapture logs;
    // Built from dir, so it must stay below it. It carries no quotes, as the reader opens it
    // directly.
    std::string out = (dir / "preview.fvid").string();
};

// Reds of 0, 60 and 120 show whether frames keep the order of the arguments. Frame 5 would give
// 300 and wrap round in eight bits.
Rgba8 Left(int frame) {
    return {static_cast<std::uint8_t>(60 * frame), 0, 0, 255};
}
constexpr Rgba8 kRight{0, 0, 255, 255};

TEST_F(Recorder, ScreenshotsBecomeOneVideoScaledAndCroppedToFillTheSize) {
    // 64 x 32, red on the left half, blue on the right; a 16 x 16 card shows the middle 32 x 32.
    std::string frames;
    for (int k = 0; k < 3; ++k) {
        engine::Image shot = FlatImage(64, 32, kRight);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) shot.Set(x, y, Left(k));
        frames += ' ';
        frames += Screenshot("shot" + std::to_string(k) + ".png", shot);
    }
    ASSERT_EQ(Run("--out '" + out + "' --fps 12.5 --size 16x16" + frames), 0);

    auto reader = engine::VideoReader::Open(out);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->header().width, 16);
    EXPECT_EQ(reader->header().height, 16);
    EXPECT_DOUBLE_EQ(reader->header().fps(), 12.5);
    ASSERT_EQ(reader->header().frameCount, 3);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        auto frame = reader->DecodeFrame(k);
        ASSERT_TRUE(frame);
        // The crop keeps columns 16 to 47 at half size, so the colour border at 32 lands on (32 -
        // 16) / 2 = 8. Columns 7 and 8 must be pure, with no blend.
        for (int y : {0, 15}) {
            EXPECT_EQ(frame->At(0, y), Left(k));
            EXPECT_EQ(frame->At(7, y), Left(k));
            EXPECT_EQ(frame->At(8, y), kRight);
            EXPECT_EQ(frame->At(15, y), kRight);
        }
    }
}

TEST_F(Recorder, EachNewPixelAveragesWhatItCovers) {
    // A 4 x 4 checkerboard of black and white, half of its white see-through, down to 2 x 2.
    engine::Image checker(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            checker.Set(x, y,
                        (x + y) % 2 ? Rgba8{255, 255, 255, static_cast<std::uint8_t>(y < 2 ? 255 : 0)}
                                    : Rgba8{0, 0, 0, 255});
    ASSERT_EQ(Run("--out '" + out + "' --fps 10 --size 2x2 " + Screenshot("checker.png", checker)), 0);
    auto reader = engine::VideoReader::Open(out);
    ASSERT_TRUE(reader);
    auto frame = reader->DecodeFrame(0);
    ASSERT_TRUE(frame);
    // Two white and two black pixels give 510 / 4 = 127.5, rounded up to 128.
    EXPECT_EQ(frame->At(0, 0), (Rgba8{128, 128, 128, 255}));
    EXPECT_EQ(frame->At(1, 0), (Rgba8{128, 128, 128, 255}));
    // Below, the clear white pixels add nothing to the colour, half to the coverage.
    EXPECT_EQ(frame->At(0, 1), (Rgba8{0, 0, 0, 128}));
}

TEST_F(Recorder, BadArgumentsOrAMissingScreenshotWriteNothing) {
    const std::string shot = Screenshot("shot.png", FlatImage(8, 8, kRight));
    struct Case {
        const char* name;
        std::string arguments;
        int status;
    };
    const Case cases[] = {
        {"no size", "--out '" + out + "' --fps 10 " + shot, 2},
        {"a size of nothing", "--out '" + out + "' --fps 10 --size 0x5 " + shot, 2},
        {"no frame rate", "--out '" + out + "' --fps x --size 4x4 " + shot, 2},
        {"no screenshots", "--out '" + out + "' --fps 10 --size 4x4", 2},
        {"an unknown option", "--out '" + out + "' --fps 10 --size 4x4 --loud " + shot, 2},
        {"a missing screenshot",
         "--out '" + out + "' --fps 10 --size 4x4 " + shot + " '" + (dir / "gone.png").string() + "'", 1},
    };
    // The cases share one output path, so a file left by any of them is noticed. The last case has
    // a good screenshot before the missing one and must still leave no partial video.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.arguments), c.status);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

}  // namespace
}  // namespace mediatest
