/*
 * Installs the build, checks the installed files, then moves the whole prefix and runs the program
 * from there without a display. The run leaves a screenshot and a trace, and both are read back to
 * show that the scene was loaded and drawn without logged errors. The steps depend on each other,
 * so a failed installation or run ends the test at once.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/PngCodec.h"
#include "engine/services/Json.h"

namespace fs = std::filesystem;

namespace {

// Installs the build into an empty prefix, moves the prefix elsewhere, and runs the moved program
// from yet another folder with FARM_ASSETS unset: it must find everything in its own share/farm.
class InstallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* binary = std::getenv("FARM_BINARY_DIR");
        // Checked before use, because a path cannot be made from a null pointer.
        ASSERT_NE(binary, nullptr);
        build_ = binary;
        folder_ = fs::temp_directory_path() / ("farm-install-" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an earlier run that was cut short may still
        // be here.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "elsewhere");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Both output streams go to out.txt, which each call overwrites. The result is the raw status
    // of std::system, so compare it with 0 only; other values need not be the exit code.
    int Shell(const std::string& command) const {
        return std::system((command + " > " + (folder_ / "out.txt").string() + " 2>&1").c_str());
    }

    fs::path build_;
    fs::path folder_;
};

TEST_F(InstallTest, AnInstalledCopyRunsFromAnywhereWithItsOwnAssetsAndDesktopFiles) {
    const fs::path prefix = folder_ / "prefix";
    ASSERT_EQ(Shell(std::string(FARM_CMAKE_COMMAND) + " --install " + build_.string() + " --prefix " +
                    prefix.string()),
              0);
    const std::string id = "com.littleacorn.farm";
    for (const fs::path& file :
         {prefix / "bin" / "farm", prefix / "share" / "farm" / "settings" / "game_settings.json",
          prefix / "share" / "applications" / (id + ".desktop"),
          prefix / "share" / "metainfo" / (id + ".metainfo.xml"),
          prefix / "share" / "icons" / "hicolor" / "scalable" / "apps" / (id + ".svg"),
          prefix / "share" / "icons" / "hicolor" / "48x48" / "apps" / (id + ".png")}) {
        EXPECT_TRUE(fs::exists(file)) << file;
    }
    // Decoding the icon shows more than its existence: the file must be a readable PNG with the
    // width that its folder name promises.
    const auto icon =
        engine::PngCodec::LoadPng((prefix / "share/icons/hicolor/256x256/apps" / (id + ".png")).string());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Width(), 256);
    // The validator is optional, and machines without it skip this check. With --no-net it needs
    // no connection.
    if (Shell("command -v appstreamcli") == 0) {
        EXPECT_EQ(Shell("appstreamcli validate --no-net " +
                        (prefix / "share/metainfo" / (id + ".metainfo.xml")).string()),
                  0);
    }

    const fs::path moved = folder_ / "moved";
    // After the move, any path into the old prefix that was fixed at installation leads nowhere.
    fs::rename(prefix, moved);
    const fs::path shot = folder_ / "home.png";
    const fs::path trace = folder_ / "trace.jsonl";
    // The cd happens in the shell's own process, so the test keeps its working folder. The
    // relative data folder ends up inside elsewhere.
    ASSERT_EQ(Shell("cd " + (folder_ / "elsewhere").string() + " && env -u FARM_ASSETS " +
                    (moved / "bin" / "farm").string() + " --headless --fixed-dt --scene Home --frames 30 " +
                    "--screen 640x360 --data-dir data --trace " + trace.string() + " --screenshot " +
                    shot.string()),
              0);
    EXPECT_TRUE(engine::PngCodec::LoadPng(shot.string()));
    std::ifstream in(trace);
    int loads = 0;
    for (std::string line; std::getline(in, line);) {
        const auto event = engine::Json::Parse(line);
        ASSERT_TRUE(event) << line;
        if ((*event)["ev"].AsString("") == "scene_loaded") ++loads;
        if ((*event)["ev"].AsString("") == "log") EXPECT_NE((*event)["level"].AsString(""), "error") << line;
    }
    // With --scene Home the run loads that scene alone, so a second load would mean it had gone on
    // to another.
    EXPECT_EQ(loads, 1);
}

}  // namespace
