/*
 * Clicks the home button of the puzzle scene and checks what follows in the trace, the loader's
 * events and the active scene. The fixture's tests start with "Puzzle" loaded and with the log and
 * trace cleared, so the sounds and scene loads they count come from their own clicks. The last
 * test needs no scenes or loader: it checks how a ButtonBase component attaches itself to the UI
 * button on its object and lets go again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoaderScenes.h"
#include "SoundFixture.h"
#include "core/SoundManager.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"

using namespace RiloCore;
using engine::GameObject;
using engine::Json;
using loadertest::LoaderWorld;
using loadertest::MoveRecord;
using loadertest::RecordMove;

namespace {

// Another button of the framework, to see the base class wire itself.
class CountingButton : public ButtonBase {
  public:
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

// The puzzle scene with its home button, a sound manager that knows "Swipe Left", and the loader.
class HomeButtonTest : public ::testing::Test {
  protected:
    HomeButtonTest() {
        farmtest::HeadlessAudioClock::Install(w.world());
        farmtest::AddToneClip("RiloCore/Sound", "Swipe Left", 0.3);
        GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        w.Step();
        GameObject* home = GameObject::Find("HomeButton");
        homeButton = home->GetComponent<OpenHomeSceneButton>();
        button = home->GetComponent<engine::ui::Button>();
        // Drops what the setup itself logged and traced, so that tests can expect exact counts,
        // such as one sound for one click.
        w.logs().Clear();
        w.trace().Clear();
    }

    // Goes through the UI button's pointer handler instead of calling OnClick() on homeButton, so
    // the wiring between the two is tested as well.
    void Click() { button->OnPointerClick(engine::ui::PointerEventData{}); }

    std::vector<std::string> sounds() {
        std::vector<std::string> clips;
        for (const Json& event : w.trace().Filter("sound")) clips.push_back(event["clip"].AsString());
        return clips;
    }

    // Built before the constructor body runs, so the puzzle scene and its HomeButton object
    // already exist when the body looks them up.
    LoaderWorld w{"Puzzle"};
    // Neither pointer is owned: both components belong to an object of the puzzle scene, so tests
    // click only before a move home has ended.
    OpenHomeSceneButton* homeButton = nullptr;
    engine::ui::Button* button = nullptr;
};

TEST_F(HomeButtonTest, AClickSwishesAndSlidesBackHome) {
    ASSERT_TRUE(homeButton && button) << "the base added the UI button it needs";
    const MoveRecord move = RecordMove(w, [&] { Click(); });

    const auto played = w.trace().Filter("sound");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0]["clip"], Json("Swipe Left"));
    EXPECT_EQ(played[0]["channel"], Json(0));
    EXPECT_EQ(played[0]["volume"], Json(1.0));
    EXPECT_EQ(played[0]["loop"], Json(false));
    ASSERT_TRUE(move.started && move.ended);
    EXPECT_EQ(move.newScreen, "HomeScreen");
    // The home screen is 1000 wide and the puzzle screen 1600, so -1000 also proves that the
    // incoming screen's width was used.
    EXPECT_FLOAT_EQ(move.newStartX, -loadertest::ScreenWidthOf("Home")) << "home comes in from the left";
    EXPECT_EQ(move.endFrame - move.startFrame, 30) << "half a second";
    EXPECT_EQ(w.activeScene(), "Home");
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(HomeButtonTest, TapsDuringAMoveSwishButStartNoSecondMove) {
    // The second click comes before any frame has passed and the third 0.2 seconds into a
    // half-second slide, so both fall inside the first move.
    Click();
    Click();
    w.Advance(0.2);
    Click();
    w.StepUntilIdle();
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Swipe Left", "Swipe Left", "Swipe Left"}));
    EXPECT_EQ(w.loadedScenes(), std::vector<std::string>{"Home"});
}

TEST_F(HomeButtonTest, AfterPreventClicksItStaysSilentAndStill) {
    homeButton->PreventClicks();
    Click();
    EXPECT_FALSE(w.loader->IsLoadingScreen());
    // A move takes 30 frames, so 40 would also reveal one that started late.
    w.Step(40);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(w.loadedScenes().empty());
    EXPECT_EQ(w.activeScene(), "Puzzle");
}

TEST(ButtonBase, ListensToTheButtonOnItsObjectUntilItGoes) {
    farmtest::TestWorld w;
    GameObject* object = GameObject::CreateUI("Parents");
    auto* button = object->AddComponent<engine::ui::Button>();
    auto* counting = object->AddComponent<CountingButton>();
    EXPECT_EQ(object->GetComponents<engine::ui::Button>().size(), 1u) << "uses the button already there";
    button->OnPointerClick({});
    EXPECT_EQ(counting->clicks, 1);

    engine::Destroy(counting);
    w.Step();
    EXPECT_TRUE(button->onClick.empty()) << "its listener left with it";
    button->OnPointerClick({});  // must not reach the destroyed component
}

}  // namespace
