#include <gtest/gtest.h>

#include <memory>

#include "VideoFixtures.h"
#include "engine/video/TintedTextureCache.h"

namespace engine {
namespace {

using namespace engine::testing;

class TintedTextureCacheTest : public ::testing::Test {
  protected:
    std::shared_ptr<const PictureTexture> Upload(Rgba8 color) {
        return PictureTexture::Upload(screen_.renderer, *FilledImage(2, 2, color));
    }

    SoftwareScreen screen_{4, 4};
    TintedTextureCache cache_;
};

TEST_F(TintedTextureCacheTest, MultipliesEveryChannelOfTheTextureByTheTint) {
    // The raster the texture was made from is gone: the copy is made from the texture itself.
    const auto picture = Upload({200, 100, 255, 128});
    ASSERT_NE(picture, nullptr);
    const auto tinted = cache_.Get(picture, {255, 128, 0, 64});
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(TexturePixel(*tinted, 1, 1), (Rgba8{200, 50, 0, 32}));
    EXPECT_FALSE(tinted->opaque());
    EXPECT_EQ(TexturePixel(*picture, 1, 1), (Rgba8{200, 100, 255, 128})) << "the source is left as it was";

    const auto opaque = Upload(kWhitePixel);
    EXPECT_TRUE(cache_.Get(opaque, {10, 20, 30, 255})->opaque());
    EXPECT_FALSE(cache_.Get(opaque, {10, 20, 30, 254})->opaque());
}

TEST_F(TintedTextureCacheTest, KeepsACopyWhileItIsDrawnEveryFrame) {
    const auto picture = Upload(kWhitePixel);
    std::weak_ptr<const PictureTexture> red = cache_.Get(picture, {255, 0, 0, 255});
    cache_.EndFrame();
    EXPECT_EQ(cache_.Get(picture, {255, 0, 0, 255}), red.lock());
    cache_.EndFrame();

    // A fade asks for a new alpha every frame: only the current frame's copy survives.
    for (int frame = 0; frame < 10; ++frame) {
        const auto faded = cache_.Get(picture, {255, 255, 255, static_cast<std::uint8_t>(250 - 20 * frame)});
        EXPECT_EQ(TexturePixel(*faded, 0, 0).a, 250 - 20 * frame);
        cache_.EndFrame();
        EXPECT_EQ(cache_.size(), 1u);
    }
    EXPECT_TRUE(red.expired());
}

TEST_F(TintedTextureCacheTest, ACopyOfAGoneTextureIsNotReusedForOneAtItsAddress) {
    auto picture = Upload(kWhitePixel);
    const PictureTexture* address = picture.get();
    cache_.Get(picture, {255, 0, 0, 255});
    picture.reset();
    // Try until the allocator hands out the old address again, or give up: either way no stale copy.
    for (int attempt = 0; attempt < 64 && (!picture || picture.get() != address); ++attempt)
        picture = Upload(kBluePixel);
    EXPECT_EQ(TexturePixel(*cache_.Get(picture, {255, 0, 0, 255}), 0, 0), (Rgba8{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
