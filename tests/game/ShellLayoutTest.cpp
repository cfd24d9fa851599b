#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "core/MoreGamesButton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/ui/SnapCarousel.h"
#include "game/FarmUtils.h"

namespace shelltest {
namespace {

using Part = std::pair<std::string, engine::Rect>;

struct Shape {
    int width;
    int height;
};

std::string Describe(const Shape& shape) {
    return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << Describe(shape);
}

// Each screen of the shell on the shapes of screen it may meet: what a child needs is whole on the
// screen and nothing covers anything else.
class ShellLayout : public ShellFixture, public ::testing::WithParamInterface<Shape> {
  protected:
    ShellLayout() : ShellFixture({.screenWidth = GetParam().width, .screenHeight = GetParam().height}) {}

    engine::Rect Screen() const {
        return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }

    Part PartNamed(const std::string& name) {
        engine::GameObject* part = Find(name);
        EXPECT_NE(part, nullptr) << name;
        return {name, part ? ScreenRect(part) : engine::Rect{}};
    }

    // His rectangle marks his feet; he stands about 420 units tall and 300 wide above them.
    static Part FarmerIn(const std::string& screen) {
        engine::GameObject* farmer =
            Find(screen)->GetComponentInChildren<engine::SkeletonAnimation>()->gameObject();
        const engine::Rect feet = ScreenRect(farmer);
        const float scale = farmer->transform()->lossyScale().y;
        return {"Farmer", {feet.center().x - 150 * scale, feet.y, 300 * scale, 420 * scale}};
    }

    void ExpectOnScreen(const Part& part) {
        const engine::Rect screen = Screen();
        EXPECT_TRUE(screen.Contains(part.second.min()) && screen.Contains(part.second.max()))
            << part.first << " leaves the screen";
    }

    void ExpectApartOnScreen(const std::vector<Part>& parts) {
        for (size_t i = 0; i < parts.size(); ++i) {
            ExpectOnScreen(parts[i]);
            for (size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(parts[i].second.Overlaps(parts[j].second))
                    << parts[i].first << " overlaps " << parts[j].first;
            }
        }
    }
};

TEST_P(ShellLayout, Home) {
    w.LoadScene("Home");
    w.Step(3);
    std::vector<Part> parts = {FarmerIn("HomeScreen")};
    for (const char* name : {"PlayButton", "ForParentsButton", "LanguagesButton", "RateUsButton"})
        parts.push_back(PartNamed(name));
    // Without a catalogue the more-games button waits above the screen; where it would slide to
    // is checked with the others.
    engine::GameObject* moreGames = Find("MoreGamesButton");
    ASSERT_NE(moreGames, nullptr);
    EXPECT_FALSE(Screen().Overlaps(ScreenRect(moreGames))) << "hidden while there is no catalogue";
    const engine::Vector2 offset = moreGames->GetComponent<RiloCore::MoreGamesButton>()->animateInOffset;
    moreGames->transform()->SetLocalPosition(moreGames->transform()->localPosition() -
                                             engine::Vector3{offset.x, offset.y, 0});
    parts.push_back(PartNamed("MoreGamesButton"));
    ExpectApartOnScreen(parts);
    // On a landscape screen the barn and its silo (up to x 1900 of the 2048 units of the art) stay
    // whole; upright the art is seen close up around its middle.
    const engine::Rect background =
        ScreenRect(Find("HomeScreen")->transform()->Find("Background")->gameObject());
    if (GetParam().width > GetParam().height)
        EXPECT_LE(background.x + background.width * 1900 / 2048, Screen().width + 1);
    EXPECT_LE(background.x, 0.5f);
    EXPECT_GE(background.max().x, Screen().width - 0.5f);
}

TEST_P(ShellLayout, GameSelection) {
    w.LoadScene(Farm::GAME_SELECTION_SCENE);
    w.Advance(1.5);
    auto* carousel = Find("Carousel")->GetComponent<engine::ui::SnapCarousel>();
    ExpectApartOnScreen({FarmerIn("SelectionScreen"), PartNamed("HomeButton"), PartNamed("Card_PassBridge")});
    // The cards beside the middle one may be cut by the screen's sides, but never hidden.
    const Part farmer = FarmerIn("SelectionScreen");
    const Part home = PartNamed("HomeButton");
    for (int i = 0; i < carousel->pointCount(); ++i) {
        const Part card = {carousel->point(i)->name(), ScreenRect(carousel->point(i)->gameObject())};
        EXPECT_FALSE(card.second.Overlaps(farmer.second)) << card.first << " is behind the farmer";
        EXPECT_FALSE(card.second.Overlaps(home.second)) << card.first << " is behind the home button";
    }
    // On a tall upright screen the middle card takes most of the width, its neighbours peek in.
    if (GetParam().height > 1.5f * GetParam().width) {
        const engine::Rect middle = PartNamed("Card_PassBridge").second;
        EXPECT_GE(middle.width, 0.78f * Screen().width) << "the cards are small for the screen";
        const engine::Rect next = ScreenRect(carousel->point(1)->gameObject());
        EXPECT_LT(next.x, Screen().width) << "the next card does not show";
    }
}

TEST_P(ShellLayout, GameOver) {
    w.LoadScene("Puzzle");
    engine::SceneManager::LoadScene(Farm::Utils::GAME_OVER_SCENE, engine::LoadSceneMode::Additive);
    w.Step(3);
    ExpectApartOnScreen({FarmerIn("GameOverScreen"), PartNamed("HomeButton")});
    ExpectOnScreen(PartNamed("Balloons"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShellLayout,
                         ::testing::Values(Shape{1920, 1080}, Shape{1600, 1200}, Shape{2000, 1000},
                                           Shape{2560, 1080}, Shape{1080, 1920}, Shape{1080, 2400},
                                           Shape{768, 1024}, Shape{2400, 1080}, Shape{1024, 768},
                                           Shape{2048, 1536}, Shape{800, 480}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return Describe(info.param); });

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {

// A desktop window resized while a screen shows: the backgrounds cover the new shape at once (a
// frame later), and the home screen keeps its barn and its play button on the hay.
class ResizedWindow : public ShellFixture {
  protected:
    ResizedWindow() : ShellFixture({.screenWidth = 1024, .screenHeight = 768}) {}

    void ExpectCovered(const std::string& screen) {
        const engine::Rect background =
            ScreenRect(Find(screen)->transform()->Find("Background")->gameObject());
        EXPECT_LE(background.x, 0.5f) << screen;
        EXPECT_LE(background.y, 0.5f) << screen;
        EXPECT_GE(background.max().x, engine::Screen::width() - 0.5f) << screen;
        EXPECT_GE(background.max().y, engine::Screen::height() - 0.5f) << screen;
    }
};

TEST_F(ResizedWindow, LeavesNoStripOfWhatIsBehind) {
    w.LoadScene("Home");
    w.Step(3);
    const float playFromBarn = [&] {
        const engine::Rect background =
            ScreenRect(Find("HomeScreen")->transform()->Find("Background")->gameObject());
        return ScreenRect(Find("PlayButton")).center().x - (background.x + background.width * 1330 / 2048);
    }();
    EXPECT_NEAR(playFromBarn, 0, 2);
    for (const auto& [width, height] :
         std::vector<std::pair<int, int>>{{2400, 1080}, {800, 480}, {1600, 1200}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::SetSize(width, height);
        w.Step(2);
        ExpectCovered("HomeScreen");
        const engine::Rect background =
            ScreenRect(Find("HomeScreen")->transform()->Find("Background")->gameObject());
        EXPECT_LE(background.x + background.width * 1900 / 2048, width + 1.0f);
        EXPECT_NEAR(ScreenRect(Find("PlayButton")).center().x, background.x + background.width * 1330 / 2048,
                    2);
    }
}

}  // namespace
}  // namespace shelltest
