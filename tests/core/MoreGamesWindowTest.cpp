// The more-games window over a real catalogue: its layout per screen, its banners, the gate.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "ReadyCatalogue.h"
#include "WindowFixture.h"
#include "core/Constants.h"
#include "core/MoreGames.h"
#include "core/MoreGamesLayout.h"
#include "core/ParentalControl.h"
#include "core/WideBanner.h"
#include "engine/core/Screen.h"
#include "engine/platform/DesktopLauncher.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/PrefsStore.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using RiloCore::MoreGames;
using RiloCore::MoreGamesLayout;
using RiloCore::WideBanner;

TEST(MoreGamesLayoutTest, EachScreenClassHasItsCellsPaddingAndMask) {
    // All the cells keep nearly the same shape, about 2.77 times as wide as high: 575.94 / 207.93
    // and 844.05 / 304.725 alike. The top padding is the same for a screen and its rotated twin,
    // such as 212 for 1600x1200 and 1200x1600, whereas the cell and the number of columns depend
    // on orientation. A square screen counts as landscape here, with two columns.
    const struct {
        float width, height;
        engine::Vector2 cell;
        float topPadding;
        float scale;
        float pixelsPerUnit;
        bool twoColumns;
    } cases[] = {
        {1600, 1200, {575.94f, 207.93f}, 212, 0.6f, 400, true},
        {1920, 1080, {695.1f, 250.95f}, 239, 0.9f, 350, true},
        {2400, 1080, {822.204f, 296.838f}, 255, 0.9f, 250, true},
        {1000, 1000, {575.94f, 207.93f}, 176, 0.6f, 400, true},
        {1080, 1920, {844.05f, 304.725f}, 239, 0.9f, 250, false},
        {1080, 2400, {830.81f, 299.945f}, 255, 0.9f, 250, false},
        {1200, 1600, {853.98f, 308.31f}, 212, 0.9f, 250, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const MoreGamesLayout layout = MoreGamesLayout::ForScreen(c.width, c.height);
        EXPECT_EQ(layout.cellSize, c.cell);
        EXPECT_EQ(layout.contentTopPadding, c.topPadding);
        EXPECT_FLOAT_EQ(layout.bannerButtonScale, c.scale);
        EXPECT_FLOAT_EQ(layout.maskPixelsPerUnit, c.pixelsPerUnit);
        EXPECT_EQ(layout.twoColumns, c.twoColumns);
    }
    // The grid padding and spacing are not in the table and are checked for this one screen only.
    EXPECT_FLOAT_EQ(MoreGamesLayout::ForScreen(1920, 1080).gridPadding.right, 13);
    EXPECT_FLOAT_EQ(MoreGamesLayout::ForScreen(1920, 1080).spacing.y, 38);
}

// Opens the window with preferences of its own and a launcher in dry run. The application folders
// point to places without desktop entries, so no game counts as installed until a test writes one.
class MoreGamesWindow : public windowtest::WindowFixture {
  protected:
    MoreGamesWindow() {
        engine::PlayerPrefs::Use(&prefs);
        engine::DesktopLauncher::Install(w.world()).SetDryRun(true);
        ::setenv("XDG_DATA_HOME", (std::filesystem::temp_directory_path() / "farm-no-apps").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", "/nonexistent", 1);
    }
    ~MoreGamesWindow() override {
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_DATA_DIRS");
        // Detached here because prefs is a member and is destroyed right after this body.
        engine::PlayerPrefs::Use(nullptr);
    }

    // Looks the window up by name on each call, so the result follows the current banners. It is
    // empty while no window is open.
    std::vector<WideBanner*> Banners() const {
        engine::GameObject* window = engine::GameObject::Find("MoreGames");
        return window ? window->GetComponentsInChildren<WideBanner>() : std::vector<WideBanner*>{};
    }

    engine::PrefsStore prefs;
};

// Covers two states: no catalogue at all, and one that exists but holds no games. Both times
// OpenWindow returns null and no window_open event is traced, so callers have to expect null.
TEST_F(MoreGamesWindow, RefusedWhileTheCatalogueIsEmpty) {
    EXPECT_EQ(manager->OpenWindow(RiloCore::Constants::WindowsNames::MoreGames), nullptr) << "no catalogue";
    farmtest::ReadyCatalogue none(w, 0);
    EXPECT_FALSE(none.ready());
    EXPECT_EQ(manager->OpenWindow(RiloCore::Constants::WindowsNames::MoreGames), nullptr) << "an empty one";
    EXPECT_TRUE(w.trace().Filter("window_open").empty());
}

TEST_F(MoreGamesWindow, TwentyGamesGiveFifteenBannersLaidOutForTheScreen) {
    farmtest::ReadyCatalogue catalogue(w, 20);
    ASSERT_TRUE(catalogue.ready());
    auto* window =
        dynamic_cast<MoreGames*>(manager->OpenWindow(RiloCore::Constants::WindowsNames::MoreGames));
    ASSERT_NE(window, nullptr);
    w.Step();
    const auto banners = Banners();
    // The window shows at most 15 banners, so five of the twenty games are left out.
    ASSERT_EQ(banners.size(), 15u);
    EXPECT_EQ(banners.front()->gameId(), 21) << "the highest priority first";
    // Worked out from the current screen size, so the checks hold whatever size the fixture sets.
    const MoreGamesLayout layout = MoreGamesLayout::ForScreen(static_cast<float>(engine::Screen::width()),
                                                              static_cast<float>(engine::Screen::height()));
    EXPECT_EQ(window->bannerGridLayoutGroup->cellSize, layout.cellSize);
    EXPECT_EQ(window->contentLayoutGroup->padding.top, layout.contentTopPadding);
    ASSERT_NE(window->maskSprite, nullptr);
    EXPECT_FLOAT_EQ(window->maskSprite->pixelsPerUnit, layout.maskPixelsPerUnit);
    EXPECT_TRUE(window->maskSprite->isSliceable());
    const WideBanner& first = *banners.front();
    EXPECT_EQ(first.gameTitle->text, "Game 21");
    // Sprite 0 is the button for a game that is not installed, and sprite 1, seen in the next
    // test, the one for an installed game.
    EXPECT_EQ(first.btnGetFreeImage->sprite, first.btnGetFreeSprites[0]) << "not installed";
    EXPECT_FLOAT_EQ(first.btnGetFreeImage->transform()->localScale().x, layout.bannerButtonScale);
    // The name tag is fitted to its title: the width of the text plus a fixed margin.
    EXPECT_FLOAT_EQ(first.bannerNameTag->sizeDelta.x,
                    first.gameTitle->preferredWidth() + WideBanner::NAME_TAG_MARGIN);
    EXPECT_NE(first.bannerImage->sprite, nullptr);
    // Fails on any log line at all and prints its text, which a bare count would not show.
    for (const auto& line : w.logs().lines()) ADD_FAILURE() << line.text;
}

TEST_F(MoreGamesWindow, ABannerOpensTheStorePageBehindTheGateOrLaunchesAnInstalledGame) {
    farmtest::ReadyCatalogue catalogue(w, 2);
    ASSERT_TRUE(catalogue.ready());
    ASSERT_NE(manager->OpenWindow(RiloCore::Constants::WindowsNames::MoreGames), nullptr);
    w.Step(30);
    RiloCore::ParentalControl* gate = manager->parentalControl.get();
    Tap(Banners().front()->gameObject());
    w.Step();
    ASSERT_TRUE(gate->IsShowing());
    EXPECT_TRUE(w.trace().Filter("open_url").empty()) << "not before the right answer";
    // The answers are held as their labels, while the object to tap is the parent of the label.
    Tap(gate->answersTexts[gate->correctAnswerIndex()]->gameObject()->parent());
    w.Step();
    const auto opened = w.trace().Filter("open_url");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["url"], engine::Json("https://play.google.com/store/apps/details?id=" +
                                             farmtest::TestCatalogue::Package(21)));

    // Installed while away: on the return its banner turns into the installed one, and a tap
    // launches it with no gate.
    const auto apps = std::filesystem::temp_directory_path() / "farm-no-apps" / "applications";
    // The same folder the constructor put in XDG_DATA_HOME. Desktop entries are looked for in its
    // "applications" subfolder.
    std::filesystem::create_directories(apps);
    std::ofstream(apps / (farmtest::TestCatalogue::Package(21) + ".desktop")) << "[Desktop Entry]\n";
    w.world().SendApplicationPause(true);
    w.Step();
    w.world().SendApplicationPause(false);
    w.Advance(0.2);
    // Found by id and not taken from the front, because an installed game moves behind the others
    // in the catalogue.
    WideBanner* installed = nullptr;
    for (WideBanner* banner : Banners())
        if (banner->gameId() == 21) installed = banner;
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->btnGetFreeImage->sprite, installed->btnGetFreeSprites[1]);
    Tap(installed->gameObject());
    w.Step();
    EXPECT_FALSE(gate->IsShowing());
    const auto launched = w.trace().Filter("app_launch");
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0]["package"], engine::Json(farmtest::TestCatalogue::Package(21)));
    // The folder has a fixed name, so an entry left behind would make game 21 count as installed
    // in later runs.
    std::filesystem::remove_all(apps.parent_path());
}

}  // namespace
