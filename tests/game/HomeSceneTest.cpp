/*
 * Checks the home screen over time and across scene changes: its music, the farmer's greeting, the
 * play button and the corner buttons. Most evidence comes from the trace, where sounds, stops and
 * scene loads carry a time or a frame, so tests clear it at the point from which they want to
 * count. The loader's loading flag separates a screen still sliding in from one at rest, and tests
 * either set it directly or start a real transition and step until it is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/HomeLayout.h"
#include "core/SoundManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "game/Constants.h"
#include "game/GameBase.h"

namespace shelltest {
namespace {

using engine::Json;

class HomeScene : public ShellFixture {
  protected:
    // The clips and events heard so far, with their time since `start`, to a hundredth of a second.
    std::vector<std::pair<std::string, double>> Heard(double start) {
        // Walks the trace in its own order, so the result also tells which sound came first. A
        // plain clip goes in by clip name and an event by event name; rounding the times lets a
        // test compare the whole list with ==.
        std::vector<std::pair<std::string, double>> heard;
        for (const Json& event : w.trace().events()) {
            const std::string ev = event["ev"].AsString();
            if (ev != "sound" && ev != "sound_event") continue;
            const std::string name = ev == "sound" ? event["clip"].AsString() : event["name"].AsString();
            if (name == "JohnnyLetsStart Opt 1") continue;  // the event's own variant
            heard.emplace_back(name, std::round((event["t"].AsDouble() - start) * 100) / 100);
        }
        return heard;
    }
};

TEST_F(HomeScene, TheMusicStartsOnceAndRunsOnBetweenHomeAndTheSelectionButAfreshAfterAGame) {
    w.LoadScene("Home");
    w.Step();
    const auto music = w.trace().Filter("sound");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]["clip"], Json("Farm Main Screen Music"));
    EXPECT_EQ(music[0]["channel"], Json(Farm::Constants::MUSIC_CHANNEL));
    EXPECT_EQ(music[0]["volume"], Json(0.7));
    EXPECT_EQ(music[0]["loop"], Json(true));

    TapOn(Find("PlayButton"));
    StepUntilIdle();
    ASSERT_EQ(ActiveScene(), Farm::GAME_SELECTION_SCENE);
    TapOn(Find("HomeButton"));
    StepUntilIdle();
    ASSERT_EQ(ActiveScene(), "Home");
    w.Step();
    const std::vector<std::string> sounds = Clips();
    // The trace has not been cleared since Home was first loaded, so a count of one covers the
    // whole trip to the selection and back: the second visit to Home found the music running and
    // did not start it again.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Farm Main Screen Music"), 1);
    EXPECT_TRUE(RiloCore::SoundManager::instance()->IsPlaying(Farm::Constants::MUSIC_CHANNEL));

    EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 0u);
}

// A game whose controller plays the gameplay music, under the root canvas that the loader keeps
// while its screen slides away.
class MusicGame : public Farm::GameBase {};

void BuildMusicGame(engine::Scene& scene) {
    BuildStandInGame(scene);
    engine::GameObject::Create("Controller", engine::GameObject::Find("Canvas")->transform())
        ->AddComponent<MusicGame>();
}

TEST_F(HomeScene, AfterAGameTheHomeMusicPlaysFromHomesFirstFrameOn) {
    // The clips must be in the resources before AddSoundsFromPath, which makes them known to the
    // sound manager. At 30 s each they do not run out by themselves during the test.
    farmtest::AddToneClip("Sound", Farm::GameBase::GAMEPLAY_MUSIC, 30);
    farmtest::AddToneClip("Sound", Farm::GameBase::DEFAULT_AMBIENCE, 30);
    RiloCore::SoundManager::instance()->AddSoundsFromPath("Sound");
    engine::SceneManager::Register("MusicGame", BuildMusicGame);
    w.LoadScene("MusicGame");
    w.Step();
    ASSERT_EQ(Clips(),
              (std::vector<std::string>{Farm::GameBase::GAMEPLAY_MUSIC, Farm::GameBase::DEFAULT_AMBIENCE}));

    // Left as the home button leaves it: Home loads behind the game's screen, which slides away.
    w.trace().Clear();
    loader->MoveToScene("Home", RiloCore::ScreenTransitionDirection::Left, 0.5,
                        RiloCore::ScreenTransition::Slide);
    // Waits for the moment in the middle of the transition when Home is already active and the
    // game's screen is still sliding. The limit of 60 frames keeps a failed load from looping, and
    // the assertions after it confirm that this moment was met.
    for (int frame = 0; ActiveScene() != "Home" && frame < 60; ++frame) w.Step();
    ASSERT_EQ(ActiveScene(), "Home");
    ASSERT_TRUE(loader->IsLoadingScreen());
    w.Step();  // Home's first frame
    EXPECT_EQ(Clips(), std::vector<std::string>{"Farm Main Screen Music"});

    // The game's controller goes with its screen at the end of the slide; the home music plays on.
    StepUntilIdle();
    // A few more frames after the slide, so that a stop caused by the controller's destruction
    // would have reached the home music by now.
    w.Step(10);
    EXPECT_EQ(engine::GameObject::Find("Controller"), nullptr);
    EXPECT_TRUE(RiloCore::SoundManager::instance()->IsPlaying(Farm::Constants::MUSIC_CHANNEL));
    const auto stops = w.trace().Filter("sound_stop");
    ASSERT_EQ(stops.size(), 2u);  // the game's music and ambience, before the home music began
    // The trace was cleared before leaving, so the first sound in it is the home music. The last
    // stop must lie in an earlier frame, otherwise it could have silenced the new music.
    EXPECT_LT(stops.back()["frame"].AsInt(), w.trace().Filter("sound").front()["frame"].AsInt());
    const std::vector<std::string> clips = Clips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "Farm Main Screen Music"), 1);
    EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(HomeScene, TheFarmerSaysHelloThenInvitesTheChildAgainAndAgain) {
    w.LoadScene("Home");
    w.Step();  // his first frame
    const double start = engine::Time::time();
    auto* farmer = Find("HomeScreen")->GetComponentInChildren<engine::SkeletonAnimation>();
    ASSERT_NE(farmer, nullptr);
    auto track = [&] {
        // No entry on the track reads as "(empty)", which keeps it apart from an entry whose name
        // is the empty string.
        const auto entry = farmer->GetCurrent(0);
        return entry ? entry->name : std::string("(empty)");
    };

    struct Moment {
        double at;
        std::string animation;
    };
    // Sampled just around the changes: hello begins between 0.05 and 0.15 s and is over by 2.2 s,
    // and the talk has begun by 6.85 s and ended by 8.1 s.
    const Moment moments[] = {{0.05, "(empty)"}, {0.15, "hello"},  {1.75, "hello"}, {2.2, "(empty)"},
                              {6.85, "talk1"},   {8.1, "(empty)"}, {12.95, "hello"}};
    for (const Moment& moment : moments) {
        // Advances to a time counted from the start instead of by a fixed step, so that rounding
        // to whole frames does not add up from one moment to the next.
        w.Advance(start + moment.at - engine::Time::time());
        EXPECT_EQ(track(), moment.animation) << "at " << moment.at << " s";
    }
    w.Advance(start + 20 - engine::Time::time());
    // The round repeats every 12.7 s: hello at 0.3 and 13.0, the invitation at 6.8 and 19.5.
    // Stopping at 20 s takes in both pairs and ends before the third hello, due at 25.7.
    const std::vector<std::pair<std::string, double>> expected = {{"Farm Main Screen Music", 0},
                                                                  {"johnny_Hello", 0.3},
                                                                  {"JohnnyLetsStart", 6.8},
                                                                  {"johnny_Hello", 13.0},
                                                                  {"JohnnyLetsStart", 19.5}};
    EXPECT_EQ(Heard(start), expected);
}

TEST_F(HomeScene, PlaySoundsForEveryTapButSlidesForwardOnce) {
    w.LoadScene("Home");
    w.Step();
    w.trace().Clear();
    engine::GameObject* play = Find("PlayButton");
    ASSERT_NE(play, nullptr);
    // Two taps in one frame.
    auto* button = play->GetComponent<engine::ui::Button>();
    // Called directly with no frame in between, so the second click arrives when the first has
    // already begun the transition. Both are heard, but only one scene is loaded.
    button->OnPointerClick({});
    button->OnPointerClick({});
    EXPECT_TRUE(loader->IsLoadingScreen());
    StepUntilIdle();
    EXPECT_EQ(ActiveScene(), Farm::GAME_SELECTION_SCENE);
    const std::vector<std::string> sounds = Clips();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Select Scene"), 2);
    EXPECT_EQ(w.trace().Filter("scene_loaded").size(), 1u);
}

TEST_F(HomeScene, TheCornerButtonsComeOnceTheScreenHasSlidIn) {
    loader->SetIsLoadingScreen(true);  // as while the home screen slides in
    w.LoadScene("Home");
    w.Step(10);
    RiloCore::HomeLayout* layout = RiloCore::HomeLayout::Instance();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->canvasInstance(), nullptr);
    // Hiding has to be harmless while the canvas does not exist yet; it is created in the first
    // frame after the loading flag goes off.
    layout->Hide();  // nothing to hide yet
    EXPECT_EQ(Find("ForParentsButton"), nullptr);

    loader->SetIsLoadingScreen(false);
    w.Step();
    ASSERT_NE(layout->canvasInstance(), nullptr);
    for (const char* button : {"ForParentsButton", "LanguagesButton", "RateUsButton", "MoreGamesButton"})
        EXPECT_NE(Find(button), nullptr) << button;

    layout->Hide();
    EXPECT_EQ(Find("ForParentsButton"), nullptr);
    layout->SetCanvasVisible(true);
    EXPECT_NE(Find("ForParentsButton"), nullptr);
    layout->HideAndDestroy();
    // The layout is looked for only after a frame, in which the destruction has taken effect.
    w.Step();
    EXPECT_EQ(RiloCore::HomeLayout::Instance(), nullptr);
    EXPECT_EQ(Find("ForParentsButton"), nullptr);
    EXPECT_EQ(w.logs().Count(), 0u);
}

}  // namespace
}  // namespace shelltest
