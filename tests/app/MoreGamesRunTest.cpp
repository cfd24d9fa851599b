// The whole app under the built-in player with the maker's catalogue on a local server.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TestCatalogue.h"
#include "engine/services/Json.h"

namespace {

using farmtest::TestCatalogue;

// Points the search for desktop entries at folders of its own, so the games installed on the
// machine that runs the tests cannot change the outcome. The second variable names a folder that
// is not created here, which leaves xdg/applications as the one place for entries.
class MoreGamesRun : public ProgramRun {
  protected:
    void SetUp() override {
        ProgramRun::SetUp();
        fs::create_directories(folder / "xdg" / "applications");
        ::setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (folder / "none").c_str(), 1);
    }
    // The variables belong to the whole test process and would otherwise reach the tests that run
    // after this one.
    void TearDown() override {
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_DATA_DIRS");
        ProgramRun::TearDown();
    }

    // The first argument is the complete option with its value, such as "--server " and the
    // address, not the address alone.
    int RunWith(const std::string& server, int seconds = 60) {
        return Run("--headless --autoplay --fixed-dt --seed 3 --seconds " + std::to_string(seconds) + " " +
                   server + " --trace " + (folder / "trace.jsonl").string());
    }
    std::vector<std::string> WindowsOpened() const {
        std::vector<std::string> names;
        for (const auto& e : Of(Trace(), "window_open")) names.push_back(e["name"].AsString());
        return names;
    }
    int Count(const std::vector<std::string>& names, const std::string& name) const {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // Takes every log line that is not at level info, so a new level would count as a problem too.
    std::vector<std::string> ErrorsAndWarnings() const {
        std::vector<std::string> lines;
        for (const auto& e : Of(Trace(), "log"))
            if (e["level"].AsString() != "info") lines.push_back(e["text"].AsString());
        return lines;
    }

    TestCatalogue catalogue;
};

TEST_F(MoreGamesRun, TheButtonOpensTheWindowAndABannerOpensTheStorePageBehindTheGate) {
    catalogue.Offer(3);
    ASSERT_EQ(RunWith("--server " + catalogue.url()), 0);
    EXPECT_EQ(Count(WindowsOpened(), "MoreGames"), 1);
    const auto opened = Of(Trace(), "open_url");
    bool storePage = false;
    // The player may open other pages as well, so it is enough that one of them is the expected
    // store page.
    for (const auto& e : opened)
        storePage |= e["url"].AsString() ==
                     "https://play.google.com/store/apps/details?id=" + TestCatalogue::Package(21);
    EXPECT_TRUE(storePage) << "the first banner's store page";
    // No desktop entry was written, so the game counts as not installed and nothing may be
    // launched.
    EXPECT_TRUE(Of(Trace(), "app_launch").empty());
    EXPECT_EQ(ErrorsAndWarnings(), std::vector<std::string>{});
}

TEST_F(MoreGamesRun, AnInstalledGameIsLaunchedThroughItsDesktopEntry) {
    catalogue.Offer(3);
    // All three offered games, 21 to 23, get an entry, so each banner leads to an installed game.
    // The heading alone is enough content for the file.
    for (int id = 21; id < 24; ++id)
        std::ofstream(folder / "xdg" / "applications" / (TestCatalogue::Package(id) + ".desktop"))
            << "[Desktop Entry]\n";
    ASSERT_EQ(RunWith("--server " + catalogue.url()), 0);
    const auto launched = Of(Trace(), "app_launch");
    // Must hold before the first element is read.
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0]["package"], engine::Json(TestCatalogue::Package(21)));
    // Launching replaces the store page; the same game must not get both.
    for (const auto& e : Of(Trace(), "open_url"))
        EXPECT_EQ(e["url"].AsString().find(TestCatalogue::Package(21)), std::string::npos);
    EXPECT_EQ(ErrorsAndWarnings(), std::vector<std::string>{});
}

// Nothing listens: the catalogue never comes, the button stays hidden and the player plays on.
TEST_F(MoreGamesRun, WithoutAServerTheButtonStaysHiddenAndNothingElseChanges) {
    // Runs for 200 seconds instead of 60, so that the visit to the parents' section and at least
    // one finished game fit in.
    ASSERT_EQ(RunWith("--server http://127.0.0.1:9", 200), 0);
    EXPECT_EQ(Count(WindowsOpened(), "MoreGames"), 0);
    EXPECT_EQ(Count(WindowsOpened(), "ForParents"), 1);
    int gameOvers = 0;
    for (const auto& e : Of(Trace(), "scene_loaded")) gameOvers += e["name"].AsString() == "GameOver";
    EXPECT_GE(gameOvers, 1);
    // A catalogue that cannot be fetched is no reason for a warning or an error in the log.
    EXPECT_EQ(ErrorsAndWarnings(), std::vector<std::string>{});
}

}  // namespace
