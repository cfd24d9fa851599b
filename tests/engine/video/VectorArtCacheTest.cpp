/*
 * Checks when vector art is rasterized anew and when a raster at hand is stretched instead.
 * Frame() draws the art once and ends the frame, so a loop over it plays an animation or a size at
 * rest. The rasterization counter shows how often the costly work ran, while equal pointers show
 * that a raster was reused. Other tests cover the memory budget, the age limit, the size cap and
 * art that cannot be parsed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VideoFixtures.h"
#include "engine/services/LogCapture.h"
#include "engine/video/VectorArtCache.h"

namespace engine {
namespace {

using namespace engine::testing;

// Carries its SVG as text, so no file has to be found.
Sprite ArtInMemory() {
    Sprite sprite;
    sprite.name = "halves";
    sprite.svgSource = HalvesSvg();
    return sprite;
}

class VectorArtCacheTest : public ::testing::Test {
  protected:
    // One frame in which the art is drawn at each given size.
    std::shared_ptr<const PictureTexture> Frame(const Sprite& sprite, int width, int height) {
        auto texture = cache_.Get(sprite, width, height);
        cache_.EndFrame();
        return texture;
    }

    LogCapture log_;
    SoftwareScreen screen_{8, 8};
    SvgRasterizer rasterizer_;
    VectorArtCache cache_{rasterizer_, screen_.renderer};
};

TEST_F(VectorArtCacheTest, ASizeNearARasterReusesItUntilItHoldsSteady) {
    const Sprite sprite = ArtInMemory();
    const auto first = Frame(sprite, 100, 100);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Frame(sprite, 105, 104), first);
    // The frame at 105 by 104 got the 100 by 100 raster, so the count has not moved.
    EXPECT_EQ(cache_.rasterizations(), 1);

    std::shared_ptr<const PictureTexture> settled;
    for (int frame = 0; frame < 20; ++frame) settled = Frame(sprite, 105, 104);
    ASSERT_NE(settled, nullptr);
    EXPECT_EQ(settled->Width(), 105);
    EXPECT_EQ(settled->Height(), 104);
    // Twenty steady frames add just one raster: once it matches the size exactly, later frames
    // reuse it.
    EXPECT_EQ(cache_.rasterizations(), 2);
}

TEST_F(VectorArtCacheTest, ASizeOnePixelOffIsDrawnFromTheSameRaster) {
    const Sprite sprite = ArtInMemory();
    const auto first = Frame(sprite, 100, 100);
    // The width alternates between 101 and 100 and the height stays 99, so neither side is ever
    // more than one pixel from the first raster.
    for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(Frame(sprite, 101 - frame % 2, 99), first);
    EXPECT_EQ(cache_.rasterizations(), 1);
}

TEST_F(VectorArtCacheTest, UndrawnRastersWaitWithinABudgetTheLatestFirst) {
    const Sprite sprite = ArtInMemory();
    // About 5.5, 12.4 and 0.04 MiB, drawn one after another.
    const std::weak_ptr<const PictureTexture> older = Frame(sprite, 1200, 1200);
    const std::weak_ptr<const PictureTexture> newer = Frame(sprite, 1800, 1800);
    const auto shown = Frame(sprite, 100, 100);
    EXPECT_TRUE(older.expired()) << "both would pass 16 MiB";
    // The newer raster and the small one take about 12.4 MiB together, so dropping the older one
    // is enough.
    EXPECT_FALSE(newer.expired());
    EXPECT_EQ(Frame(sprite, 100, 100), shown);
}

TEST_F(VectorArtCacheTest, AGrowingSizeIsRasterizedInSteps) {
    const Sprite sprite = ArtInMemory();
    for (int size = 100; size <= 200; ++size) ASSERT_NE(Frame(sprite, size, size), nullptr);
    EXPECT_GT(cache_.rasterizations(), 1);
    // The loop asks for 101 sizes. More than one raster shows that the art is sharpened as it
    // grows, and fewer than 15 that most sizes are stretched from an earlier one.
    EXPECT_LT(cache_.rasterizations(), 15);
}

TEST_F(VectorArtCacheTest, TwoCopiesAtDifferentSizesKeepARasterEach) {
    const Sprite sprite = ArtInMemory();
    for (int frame = 0; frame < 30; ++frame) {
        // Both sizes are asked for within the same frame. Neither may stand in for the other, and
        // neither may push the other out.
        EXPECT_EQ(cache_.Get(sprite, 100, 100)->Width(), 100);
        EXPECT_EQ(cache_.Get(sprite, 160, 160)->Width(), 160);
        cache_.EndFrame();
    }
    EXPECT_EQ(cache_.rasterizations(), 2);
}

TEST_F(VectorArtCacheTest, ARasterNotDrawnForAWhileIsForgotten) {
    const Sprite sprite = ArtInMemory();
    const std::weak_ptr<const PictureTexture> first = Frame(sprite, 100, 100);
    for (int frame = 0; frame < 600; ++frame) cache_.EndFrame();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(cache_.size(), 0u);
    Frame(sprite, 100, 100);
    // The counter is a running total and does not fall when a raster is dropped, so drawing the
    // art again makes it 2.
    EXPECT_EQ(cache_.rasterizations(), 2);
}

TEST_F(VectorArtCacheTest, HugeSizesAreCappedAndScaledUpWhenDrawn) {
    const auto texture = Frame(ArtInMemory(), 100000, 10);
    ASSERT_NE(texture, nullptr);
    // Each side is capped by itself: the width falls from 100000 to 4096 while the height keeps
    // its 10 pixels, so the raster does not keep the requested proportions.
    EXPECT_EQ(texture->Width(), 4096);
    EXPECT_EQ(texture->Height(), 10);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

TEST_F(VectorArtCacheTest, BrokenArtIsTriedOnceAtAnySize) {
    Sprite broken;
    broken.svgSource = "<svg this is not";
    for (int size = 10; size < 200; size += 20) EXPECT_EQ(Frame(broken, size, size), nullptr);
    // Ten sizes, 10 to 190, share one attempt and one error, so the failure is remembered for the
    // art and not for each size.
    EXPECT_EQ(cache_.rasterizations(), 1);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace engine
