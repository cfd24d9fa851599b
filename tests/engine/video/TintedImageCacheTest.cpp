/*
 * Checks that a tinted image is the product of picture and tint, and that a copy lasts only while
 * frames keep asking for it. EndFrame() closes a frame, so a copy must be fetched again before the
 * next call to survive it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "VideoFixtures.h"
#include "engine/video/TintedImageCache.h"

namespace engine {
namespace {

using namespace engine::testing;

TEST(TintedImageCacheTest, MultipliesEveryChannelByTheTint) {
    TintedImageCache cache;
    const auto tinted = cache.Get(FilledImage(2, 2, {200, 100, 255, 128}), {255, 128, 0, 64});
    ASSERT_NE(tinted, nullptr);
    // Channels multiply as fractions of 255: 100 * 128 / 255 is 50.2, stored as 50, and alpha 128
    // * 64 / 255 gives 32.
    EXPECT_EQ(tinted->At(1, 1), (Rgba8{200, 50, 0, 32}));
}

TEST(TintedImageCacheTest, KeepsACopyWhileItIsDrawnEveryFrame) {
    TintedImageCache cache;
    const auto picture = FilledImage(2, 2, kWhitePixel);
    std::weak_ptr<const Image> red = cache.Get(picture, {255, 0, 0, 255});
    cache.EndFrame();
    EXPECT_EQ(cache.Get(picture, {255, 0, 0, 255}), red.lock());
    cache.EndFrame();

    // A fade asks for a new alpha every frame: only the current frame's copy survives.
    for (int frame = 0; frame < 10; ++frame) {
        const auto faded = cache.Get(picture, {255, 255, 255, static_cast<std::uint8_t>(250 - 20 * frame)});
        EXPECT_EQ(faded->At(0, 0).a, 250 - 20 * frame);
        cache.EndFrame();
        EXPECT_EQ(cache.size(), 1u);
    }
    EXPECT_TRUE(red.expired());
}

}  // namespace
}  // namespace engine
