// Home's more-games button: out of sight until the catalogue is ready, then in its place with a
// promoted game's icon, opening the more-games window.

#include <gtest/gtest.h>

#include "ReadyCatalogue.h"
#include "ShellFixture.h"
#include "core/Constants.h"
#include "core/MoreGamesButton.h"
#include "core/WindowManager.h"
#include "core/WindowTemplates.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace shelltest {
namespace {

// The window manager is instantiated from its template on top of ShellFixture's scenes, because a
// tap on the button has to open a real window.
class MoreGamesButtonTest : public ShellFixture {
  protected:
    MoreGamesButtonTest() {
        RiloCore::WindowTemplates::Register();
        engine::Instantiate(*RiloCore::WindowTemplates::Manager());
        w.Step();
    }
    // Null until Home is loaded. Find returns active objects only, so getting the button while it
    // is hidden also shows that hiding moves it off the screen and leaves it active.
    RiloCore::MoreGamesButton* Button() const {
        engine::GameObject* object = Find("MoreGamesButton");
        return object ? object->GetComponent<RiloCore::MoreGamesButton>() : nullptr;
    }
    // Any overlap is enough, so a button halfway through its slide already counts as on screen.
    bool OnScreen(const engine::GameObject* object) const {
        const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height())};
        return screen.Overlaps(ScreenRect(object));
    }
};

TEST_F(MoreGamesButtonTest, WithoutACatalogueManagerTheButtonStaysHiddenAndWaitsForNothing) {
    w.LoadScene("Home");
    w.Step(3);
    RiloCore::MoreGamesButton* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsShown());
    EXPECT_FALSE(OnScreen(button->gameObject()));
    // Two seconds outlast the half-second slide delay, so a slide that was merely waiting would
    // have begun.
    w.Advance(2);
    EXPECT_FALSE(OnScreen(button->gameObject()));
    // ShellFixture clears the log before this fixture's constructor body runs, so the count covers
    // the window manager's start too.
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(MoreGamesButtonTest, OnceTheCatalogueIsReadyItSlidesInWithAGamesIconAndOpensTheWindow) {
    farmtest::ReadyCatalogue catalogue(w, 2);
    ASSERT_TRUE(catalogue.ready());
    w.LoadScene("Home");
    w.Step(3);
    RiloCore::MoreGamesButton* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsShown());
    EXPECT_FALSE(OnScreen(button->gameObject())) << "the slide waits half a second";
    w.Advance(RiloCore::MoreGamesButton::SLIDE_DELAY + RiloCore::MoreGamesButton::SLIDE_DURATION + 0.05);
    ASSERT_TRUE(OnScreen(button->gameObject()));
    const auto& sprite = button->moreGamesImage->sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite->image, nullptr) << "a downloaded icon, not the placeholder art";

    int clicks = 0;
    // The action is static and the handler refers to a local counter, so it must be removed before
    // the test returns.
    const auto token = RiloCore::MoreGamesButton::OnClickAction.Add([&] { ++clicks; });
    TapOn(button->gameObject());
    w.Step();
    RiloCore::MoreGamesButton::OnClickAction.Remove(token);
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(Find(RiloCore::Constants::WindowsNames::MoreGames), nullptr);
}

}  // namespace
}  // namespace shelltest
