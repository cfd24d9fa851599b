/*
 * Checks Image on pictures small enough to work out by hand: access outside the bounds, blending
 * one image over another, and spreading colour into transparent pixels. Colour channels are kept
 * unscaled by alpha, which the blending and spreading results depend on.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"

namespace engine {
namespace {

TEST(ImageTest, StartsTransparentAndIgnoresPixelsOutside) {
    Image image(3, 2);
    EXPECT_EQ(image.Bytes().size(), 3u * 2u * 4u);
    image.Set(2, 1, {1, 2, 3, 4});
    // Without a bounds check, x = 3 in a row of three would land on pixel (0, 1), and x = -1
    // before the buffer.
    image.Set(3, 0, {9, 9, 9, 9});
    image.Set(-1, 0, {9, 9, 9, 9});
    EXPECT_EQ(image.At(2, 1), (Rgba8{1, 2, 3, 4}));
    EXPECT_EQ(image.At(0, 0), Rgba8{});
    EXPECT_EQ(image.At(3, 0), Rgba8{});
    // Row 1, column 2 is pixel 5, so its blue byte is at 5 * 4 + 2 = 22.
    EXPECT_EQ(image.Bytes()[(1 * 3 + 2) * 4 + 2], 3);  // row-major RGBA
}

TEST(ImageTest, NonPositiveSizeIsEmpty) {
    EXPECT_TRUE(Image(0, 5).Empty());
    EXPECT_TRUE(Image(-4, 5).Empty());
    EXPECT_EQ(Image(-4, 5).Width(), 0);
    EXPECT_TRUE(Image(0, 5).Bytes().empty());
}

TEST(ImageTest, DrawOverBlendsStraightAlpha) {
    Image target(2, 1);
    target.Set(0, 0, {0, 0, 255, 255});  // opaque blue
    Image halfRed(2, 1);
    halfRed.Set(0, 0, {255, 0, 0, 128});
    halfRed.Set(1, 0, {255, 0, 0, 128});
    target.DrawOver(halfRed, 0, 0);

    // Alpha 128 is a share of 128 / 255, about 0.502: red becomes 128 and blue keeps the other
    // 127.
    const Rgba8 mixed = target.At(0, 0);
    EXPECT_NEAR(mixed.r, 128, 1);
    EXPECT_NEAR(mixed.b, 127, 1);
    EXPECT_EQ(mixed.a, 255);
    // Over transparency the source stays as it is: no darkening of the colour.
    EXPECT_EQ(target.At(1, 0), (Rgba8{255, 0, 0, 128}));
}

TEST(ImageTest, DrawOverClipsAtTheEdges) {
    Image target(3, 3);
    Image dot(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) dot.Set(x, y, {10, 20, 30, 255});
    // The dot covers columns 2 to 3 and rows -1 to 0, so only its pixel (0, 1) lands inside, at
    // (2, 0).
    target.DrawOver(dot, 2, -1);
    EXPECT_EQ(target.At(2, 0), (Rgba8{10, 20, 30, 255}));
    EXPECT_EQ(target.At(1, 0), Rgba8{});
    EXPECT_EQ(target.At(2, 1), Rgba8{});
}

TEST(ImageTest, TransparentEdgesTakeTheColourOfTheirVisibleNeighbours) {
    Image image(4, 1);
    image.Set(1, 0, {200, 0, 0, 255});
    image.Set(2, 0, {0, 0, 100, 64});
    image.BleedIntoTransparentEdges();
    EXPECT_EQ(image.At(0, 0), (Rgba8{200, 0, 0, 0}));    // one visible neighbour
    EXPECT_EQ(image.At(1, 0), (Rgba8{200, 0, 0, 255}));  // visible pixels stay as they are
    // A faint neighbour of alpha 64 gives its full colour too; the receiving pixel's own alpha
    // stays 0.
    EXPECT_EQ(image.At(3, 0), (Rgba8{0, 0, 100, 0}));
    Image lone(3, 3);
    lone.Set(1, 1, {10, 20, 30, 255});
    lone.BleedIntoTransparentEdges();
    EXPECT_EQ(lone.At(0, 0), Rgba8{});  // corners are not neighbours
    EXPECT_EQ(lone.At(1, 0), (Rgba8{10, 20, 30, 0}));
}

}  // namespace
}  // namespace engine
