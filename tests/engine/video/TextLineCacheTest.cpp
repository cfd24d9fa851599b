/*
 * Checks that a rendered line of text is reused from frame to frame, and that lines no longer
 * drawn are kept only within a memory budget. Frame() plays one drawn frame: it asks for the line,
 * then ends the frame. Equal pointers prove reuse, and weak pointers watch lines without keeping
 * them alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VideoFixtures.h"
#include "engine/video/TextLineCache.h"

namespace engine {
namespace {

using namespace engine::testing;

class TextLineCacheTest : public ::testing::Test {
  protected:
    std::shared_ptr<const PictureTexture> Frame(int pixelSize) {
        auto texture = cache_.Get({std::string(40, 'W'), "Noto Sans", FontStyle::Regular, pixelSize});
        cache_.EndFrame();
        return texture;
    }

    SoftwareScreen screen_{8, 8};
    FontLibrary fonts_;
    // Built last because it takes the fonts and the renderer, and so destroyed first, before the
    // renderer its textures belong to.
    TextLineCache cache_{fonts_, screen_.renderer};
};

TEST_F(TextLineCacheTest, ADrawnLineIsRenderedOnce) {
    const auto first = Frame(40);
    ASSERT_NE(first, nullptr);
    for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(Frame(40), first);
    EXPECT_EQ(cache_.renders(), 1);
}

TEST_F(TextLineCacheTest, LinesOfATweenedSizeWaitWithinABudgetTheLatestFirst) {
    // A growing title: each size is a line of its own, about 1.5 to 3 MiB each.
    std::vector<std::weak_ptr<const PictureTexture>> sizes;
    for (int size = 100; size <= 140; size += 10) {
        sizes.push_back(Frame(size));
        // The pointer Frame() returned is already gone, so a live entry here is held by the cache.
        ASSERT_FALSE(sizes.back().expired());
    }
    const auto settled = Frame(60);
    EXPECT_TRUE(sizes.front().expired()) << "together they would pass the budget";
    EXPECT_FALSE(sizes.back().expired()) << "the latest stays for a while";
    EXPECT_EQ(Frame(60), settled);
}

}  // namespace
}  // namespace engine
