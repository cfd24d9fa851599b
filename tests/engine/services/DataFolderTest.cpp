/*
 * Checks which folder is chosen for the program's data and that it gets created. An explicit
 * override comes first, then XDG_DATA_HOME, then .local/share under HOME, with "farm" added only
 * to the last two. When no folder can be made or found, the result is an empty path and an error
 * in the log. The tests change environment variables, the working directory and the stored folder,
 * which are shared by the whole process.
 */
#include <gtest/gtest.h>

#include "TestTempDir.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

using engine::testing::ScopedEnv;
using engine::testing::TempDir;

TEST(DataFolder, OverrideWinsAndIsCreated) {
    TempDir dir;
    // Set to a usable place, so the test shows both that the override wins and that the losing
    // candidate is not created.
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").string());
    const auto wanted = dir / "custom" / "data";
    const auto folder = DataFolder::Resolve(wanted);
    EXPECT_EQ(folder, wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    EXPECT_FALSE(std::filesystem::exists(dir / "xdg"));
}

TEST(DataFolder, XdgDataHome) {
    TempDir dir;
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").string());
    ScopedEnv home("HOME", (dir / "home").string());
    const auto folder = DataFolder::Resolve(std::nullopt);
    EXPECT_EQ(folder, dir / "xdg" / "farm");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(DataFolder, HomeWhenXdgIsUnsetEmptyOrRelative) {
    TempDir dir;
    ScopedEnv home("HOME", dir.path().string());
    // Unset, empty and relative values are treated alike: each is passed over in favour of HOME.
    for (std::optional<std::string> value : {std::optional<std::string>(), std::optional<std::string>(""),
                                             std::optional<std::string>("relative/path")}) {
        ScopedEnv xdg("XDG_DATA_HOME", value);
        EXPECT_EQ(DataFolder::Resolve(), dir / ".local" / "share" / "farm");
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / ".local" / "share" / "farm"));
}

TEST(DataFolder, RelativeOverrideBecomesAbsolute) {
    TempDir dir;
    // The working directory belongs to the process, so it is put back before the checks and before
    // the temporary folder goes out of scope.
    const auto old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    // The trailing slash must go too: as paths, "rel/data/" and "rel/data" compare unequal,
    // because the first ends in an empty element.
    const auto folder = DataFolder::Resolve(std::filesystem::path("rel/data/"));
    std::filesystem::current_path(old);
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_EQ(folder, dir / "rel" / "data");
}

TEST(DataFolder, FailureIsLoggedAndGivesAnEmptyPath) {
    TempDir dir;
    engine::testing::WriteText(dir / "file", "x");
    LogCapture capture;
    EXPECT_TRUE(DataFolder::Resolve(dir / "file" / "data").empty());  // under a regular file
    EXPECT_TRUE(DataFolder::Resolve(dir / "file").empty());           // a file, not a folder
    // One error for each failed call, so a failure is not reported twice.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "DataFolder"));
}

TEST(DataFolder, NoHomeAtAll) {
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    LogCapture capture;
    EXPECT_TRUE(DataFolder::Resolve().empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST(DataFolder, SetAndGet) {
    // The folder is shared state, so the old value is kept and set again at the end for the tests
    // that run later.
    const auto old = DataFolder::Get();
    DataFolder::Set("/some/where");
    EXPECT_EQ(DataFolder::Get(), std::filesystem::path("/some/where"));
    DataFolder::Set(old);
}

}  // namespace
}  // namespace engine
