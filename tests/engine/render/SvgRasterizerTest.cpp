/*
 * Checks SvgRasterizer on files and on source text: the pixels it draws at a requested size, the
 * natural size it reads from a picture, and its handling of bad input. Colours are sampled away
 * from shape edges, where antialiasing would blur the answer. Failures give null or no value and
 * log one error each, so the error tests count log entries. In tests that capture the log per
 * case, the capture begins just before the call under test.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderTestFiles.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/services/LogCapture.h"

namespace engine {
namespace {

using testing::FixturePath;
using testing::WriteScratchFile;

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

TEST(SvgRasterizerTest, FillsEachRequestedSizeStretchingThePicture) {
    // halves.svg is square: red left half, blue right half. Drawn keeping its aspect ratio into a
    // wide target it would leave the sides transparent.
    SvgRasterizer rasterizer;
    const std::string path = FixturePath("halves.svg");
    const auto square = rasterizer.Rasterize(path, 64, 64);
    // Stretched to 128 wide, the colours meet at column 64. With its aspect ratio kept, the
    // picture would be 32 wide and fill only columns 48 to 79, leaving columns 0 and 127
    // transparent.
    const auto wide = rasterizer.Rasterize(path, 128, 32);
    ASSERT_NE(square, nullptr);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(square->Width(), 64);
    EXPECT_EQ(square->Height(), 64);
    EXPECT_EQ(wide->Width(), 128);
    EXPECT_EQ(wide->Height(), 32);

    EXPECT_EQ(wide->At(0, 16), kRed);
    // Columns 60 and 68 lie four pixels either side of the middle, close enough to catch a shifted
    // picture and clear of the blended edge.
    EXPECT_EQ(wide->At(60, 0), kRed);
    EXPECT_EQ(wide->At(68, 31), kBlue);
    EXPECT_EQ(wide->At(127, 16), kBlue);
    EXPECT_EQ(square->At(0, 0), kRed);
    EXPECT_EQ(square->At(63, 63), kBlue);
}

TEST(SvgRasterizerTest, TranslucentColoursComeOutUnpremultiplied) {
    struct Case {
        const char* fill;
        Rgba8 expected;
    };
    // An opacity of 0.5 is 127.5 of 255, which rounds to the alpha of 128.
    const Case cases[] = {
        {"#ff0000", {255, 0, 0, 128}},
        {"#4a2c1a", {0x4a, 0x2c, 0x1a, 128}},
        {"#8fd3f4", {0x8f, 0xd3, 0xf4, 128}},
    };
    SvgRasterizer rasterizer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        const std::string svg = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">)") +
                                R"(<rect width="4" height="4" fill-opacity="0.5" fill=")" + c.fill +
                                R"("/></svg>)";
        const auto image = rasterizer.RasterizeSource(svg, 8, 8);
        ASSERT_NE(image, nullptr);
        // The rectangle fills the whole view box, so this pixel is fully covered and its alpha
        // comes from the opacity alone.
        const Rgba8 pixel = image->At(4, 4);
        // Premultiplied output would halve the colour channels (dark red instead of red).
        EXPECT_NEAR(pixel.r, c.expected.r, 2);
        // Dividing alpha out again can cost a step or so: blue 0x1a is 26, held premultiplied as
        // 13, and 13 * 255 / 128 gives 25.9.
        EXPECT_NEAR(pixel.g, c.expected.g, 2);
        EXPECT_NEAR(pixel.b, c.expected.b, 2);
        EXPECT_NEAR(pixel.a, c.expected.a, 1);
    }
}

TEST(SvgRasterizerTest, BadFilesLogOneErrorAndGiveNull) {
    for (const std::string& path : {FixturePath("malformed.svg"), FixturePath("missing.svg")}) {
        SCOPED_TRACE(path);
        SvgRasterizer rasterizer;
        LogCapture log;
        EXPECT_EQ(rasterizer.Rasterize(path, 32, 32), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, path));
        // Asking again fails again, with its own error.
        EXPECT_EQ(rasterizer.Rasterize(path, 32, 32), nullptr);
        // The capture still holds the first error, so 2 means that the second call added one of
        // its own and that the failure was not silently remembered.
        EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    }
}

TEST(SvgRasterizerTest, BadSourceOrSizeLogsOneErrorAndGivesNull) {
    const std::string good =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)";
    struct Case {
        std::string svg;
        int width;
        int height;
    };
    // The first three sources are broken at a valid size. The last three use a good picture, so
    // only the size can be at fault: zero, negative, or far too large.
    const Case cases[] = {
        {"<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", 8, 8},
        {"", 8, 8},
        {"not xml at all", 8, 8},
        {good, 0, 8},
        {good, 8, -1},
        {good, 100000, 8},
    };
    SvgRasterizer rasterizer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
        LogCapture log;
        EXPECT_EQ(rasterizer.RasterizeSource(c.svg, c.width, c.height), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
}

TEST(SvgRasterizerTest, NaturalSizeComesFromWidthAndHeightElseTheViewBox) {
    struct Case {
        const char* name;
        const char* attributes;
        double width;
        double height;
    };
    // Width and height win over the view box, so the first case is 200 by 100 and not 20 by 10. An
    // inch is 96 pixels in CSS units, which makes half an inch 48. A percentage has nothing to be
    // a share of here, so the last case takes the view box.
    const Case cases[] = {
        {"sized.svg", R"(width="200" height="100" viewBox="0 0 20 10")", 200, 100},
        {"physical.svg", R"(width="1in" height="0.5in")", 96, 48},
        {"viewbox.svg", R"(viewBox="0 0 300 150")", 300, 150},
        {"percent.svg", R"(width="100%" height="100%" viewBox="0 0 40 80")", 40, 80},
    };
    SvgRasterizer rasterizer;
    // One capture spans all the cases, as none of them may log anything.
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteScratchFile(
            c.name, std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" )") + c.attributes + "/>");
        const auto size = rasterizer.NaturalSize(path);
        ASSERT_TRUE(size.has_value());
        EXPECT_DOUBLE_EQ(size->width, c.width);
        EXPECT_DOUBLE_EQ(size->height, c.height);
    }
    EXPECT_EQ(log.Count(), 0u);
}

TEST(SvgRasterizerTest, NaturalSizeOfAnUnsizedOrMissingFileLogsOneError) {
    // Well-formed, but with no width, height or view box to take a size from. Such a picture can
    // still be drawn when the caller gives the size, as the last test shows.
    const std::string unsized =
        WriteScratchFile("unsized.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)");
    for (const std::string& path : {unsized, FixturePath("missing.svg"), FixturePath("malformed.svg")}) {
        SCOPED_TRACE(path);
        SvgRasterizer rasterizer;
        LogCapture log;
        EXPECT_FALSE(rasterizer.NaturalSize(path).has_value());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, path));
    }
}

TEST(SvgRasterizerTest, UnsizedPictureStillFillsTheTarget) {
    // Without a declared size the document's user space is the target's pixels.
    SvgRasterizer rasterizer;
    const auto image = rasterizer.RasterizeSource(
        R"(<svg xmlns="http://www.w3.org/2000/svg"><rect x="10" width="10" height="10" fill="#0000ff"/></svg>)",
        20, 20);
    ASSERT_NE(image, nullptr);
    // One user unit is one pixel here, so the rectangle covers columns 10 to 19 and rows 0 to 9.
    // (15, 5) is inside it and (5, 5) is to its left.
    EXPECT_EQ(image->At(15, 5), kBlue);
    EXPECT_EQ(image->At(5, 5).a, 0);
}

}  // namespace
}  // namespace engine
