/*
 * Fills sprite atlases by hand, from a folder of SVG files and from registered resources, and
 * checks lookup by name, counts and the errors logged. Folder tests work in a scratch folder of
 * their own. Loading from a missing or empty source still returns an atlas, so the checks read a
 * count of zero from it and expect one logged error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TestWorld.h"
#include "engine/anim/SpriteAtlas.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

std::shared_ptr<Sprite> Named(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
}

// A fresh folder for the test's files.
std::filesystem::path ScratchFolder() {
    // The folder carries the running test's name, so this must be called from inside a test.
    // Whatever an earlier run left there is removed first, or stale files would change the sprite
    // counts.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto folder = std::filesystem::path(::testing::TempDir()) / "farm_anim" / test->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // loader opens the file.
    std::ofstream(file) << text;
}

// The sprite's expected size comes from the width and height attributes, not from the 10 by 10
// rectangle drawn inside.
std::string Svg(int width, int height) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
           std::to_string(height) + "'><rect width='10' height='10' fill='#f6c945'/></svg>";
}

TEST(SpriteAtlasTest, FindsSpritesByNameAndLogsAMiss) {
    farmtest::TestWorld w;
    SpriteAtlas atlas("cat");
    atlas.Add(Named("cat_jump0002"));
    atlas.Add(Named("cat_jump0001"));
    auto replacement = Named("cat_jump0002");
    atlas.Add(replacement);

    EXPECT_EQ(atlas.GetSprite("cat_jump0002"), replacement) << "a second sprite of a name replaces the first";
    EXPECT_EQ(atlas.spriteCount(), 2);
    ASSERT_EQ(atlas.GetSprites().size(), 2u);
    // 0001 was added after the first 0002 yet comes first, so the list does not follow the order
    // of first adding.
    EXPECT_EQ(atlas.GetSprites()[0]->name, "cat_jump0001");
    EXPECT_EQ(w.logs().Count(), 0u);

    EXPECT_EQ(atlas.GetSprite("cat_Jump0001"), nullptr) << "names are case-sensitive";
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "[cat_Jump0001]"));
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
}

TEST(SpriteAtlasTest, LoadsOneSpritePerSvgFileOfAFolder) {
    farmtest::TestWorld w;
    const auto folder = ScratchFolder();
    Write(folder / "cat_peaks0001.svg", Svg(120, 80));
    Write(folder / "cat_peaks0002.svg", Svg(64, 32));
    Write(folder / "broken.svg", "<svg");
    // This one is left out silently: the single error expected below is the broken picture's.
    Write(folder / "notes.txt", "not a picture");

    const auto atlas = SpriteAtlas::LoadFolder(folder);
    ASSERT_EQ(atlas->spriteCount(), 2);
    const auto first = atlas->GetSprite("cat_peaks0001");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size, (Vector2{120, 80}));
    EXPECT_TRUE(first->isVector());
    EXPECT_EQ(atlas->GetSprite("cat_peaks0002")->size, (Vector2{64, 32}));
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u) << "the broken file is reported";
}

TEST(SpriteAtlasTest, MissingFolderGivesAnEmptyAtlasAndOneError) {
    farmtest::TestWorld w;
    const auto atlas = SpriteAtlas::LoadFolder(ScratchFolder() / "absent");
    EXPECT_EQ(atlas->spriteCount(), 0);
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
}

TEST(SpriteAtlasTest, GathersTheSpritesOfAResourceFolder) {
    farmtest::TestWorld w;
    Resources::Add<Sprite>("Art/Cat/cat_jump0001", Named("cat_jump0001"));
    Resources::Add<Sprite>("Art/Cat/cat_jump0002", Named("cat_jump0002"));
    Resources::Add<Sprite>("Art/Dog/dog0001", Named("dog0001"));
    const auto atlas = SpriteAtlas::FromResources("Art/Cat");
    EXPECT_EQ(atlas->spriteCount(), 2);
    EXPECT_TRUE(atlas->GetSprite("cat_jump0002"));

    EXPECT_EQ(SpriteAtlas::FromResources("Art/Cow")->spriteCount(), 0);
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
}

}  // namespace
