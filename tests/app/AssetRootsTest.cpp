/*
 * Checks which folders the program takes its assets from, given its own folder, the build tree's
 * folders and an optional colon-separated list. The fixture lays out an installed prefix, a
 * program folder with nothing beside it, and the two folders of a build tree. A table then runs
 * through the order of preference, with the earlier sources taken away one by one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "AssetRoots.h"

namespace fs = std::filesystem;

namespace app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AssetRootsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("farm-assetroots-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "prefix" / "bin");
        fs::create_directories(root_ / "prefix" / "share" / "farm");
        fs::create_directories(root_ / "loose" / "bin");
        fs::create_directories(root_ / "checkout" / "assets");
        fs::create_directories(root_ / "build" / "assets");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_F(AssetRootsTest, NextToTheProgramThenTheBuildTreeThenFarmAssets) {
    const std::vector<fs::path> buildTree{root_ / "checkout" / "assets", root_ / "build" / "assets"};
    // The first folder is never created while the second exists: one missing folder is enough to
    // rule out the whole build tree.
    const std::vector<fs::path> goneBuildTree{root_ / "moved-away" / "assets", root_ / "build" / "assets"};
    // The empty entries after the last colons must not become roots, so only two paths are
    // expected from this.
    const std::optional<std::string> listed = "/one:/two::";
    struct Case {
        const char* what;
        fs::path programFolder;
        std::vector<fs::path> buildTree;
        std::optional<std::string> listed;
        std::vector<fs::path> expected;
    };
    const Case cases[] = {
        {"installed: share/farm wins over everything",
         root_ / "prefix" / "bin",
         buildTree,
         listed,
         {root_ / "prefix" / "share" / "farm"}},
        {"in the build tree", root_ / "loose" / "bin", buildTree, listed, buildTree},
        {"checkout moved away: FARM_ASSETS",
         root_ / "loose" / "bin",
         goneBuildTree,
         listed,
         {"/one", "/two"}},
        {"nowhere", root_ / "loose" / "bin", goneBuildTree, std::nullopt, {}},
        {"program folder unknown", fs::path(), buildTree, listed, buildTree},
    };
    // The result must match in order as well as content, and it is empty when no source applies.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChooseAssetRoots(c.programFolder, c.buildTree, c.listed), c.expected);
    }
}

}  // namespace
}  // namespace app
