/*
 * Plays the company splash in a headless world and checks its pictures, sounds, letters, movements
 * and ending frame by frame. The fixture prepares assets, sounds and neighbouring scenes; Play
 * then loads the splash, steps the world and has Note record one Moment per frame. The tests look
 * up indexes in that record by picture name or frame number and compare what was showing there.
 * The fixture's preference store holds the launch count, which decides whether a tap may skip, and
 * a static hook can replace the move to the next scene. Tests that count sounds clear the trace
 * before playing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/CompanySplashManager.h"
#include "core/Constants.h"
#include "core/ScreenLoader.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRuntime.h"
#include "game/SplashScene.h"

using engine::Color;
using engine::GameObject;
using engine::Json;
using engine::Vector2;
using engine::Vector3;
using RiloCore::CompanySplashManager;

namespace {

// Key of the launch count. A splash played to its end raises it by one, and a tap skips the splash
// once it is at least 1.
const char* APP_LAUNCH = RiloCore::Constants::PlayerPrefsKeys::APP_LAUNCH;
// Compared for exact equality, so it has to match the colour the splash scene gives its letters
// before they light up.
constexpr Color UNLIT{0.66f, 0.74f, 0.84f, 1};

// What the splash showed in one frame.
struct Moment {
    // The engine's own frame count, the same number that trace events carry, which lets a sound be
    // matched to the picture of its frame.
    int64_t frame = 0;
    double time = 0;  // since the splash was loaded
    std::string cat;  // empty while the cat is hidden
    // Noted even while the cat is hidden, so a test that cares about visibility has to look at the
    // picture name first.
    Vector2 catPivot, catAnchoredPosition, catSize;
    Vector3 catPosition;
    float catLeft = 0, catRight = 0;  // on the screen, in pixels
    std::string paws;                 // empty while the paws are hidden
    Vector3 pawsPosition, pawsTarget;
    Color letters[4];
};

// An image without a sprite gives an empty name, so in a Moment it looks the same as a hidden one.
std::string NameOf(const engine::ui::Image* image) {
    return image && image->sprite ? image->sprite->name : std::string();
}

// The splash between a stand-in first scene and a stand-in "Home", with a screen loader, a sound
// manager that knows the splash's clips (as short tones) and the real cat atlas of the build.
class SplashTest : public ::testing::Test {
  protected:
    // The systems, the sprite loader and the asset folders come first, because the objects and
    // scenes created further down depend on them.
    SplashTest() {
        engine::PlayerPrefs::Use(&prefs);
        engine::TweenSystem::Install(w.world());
        engine::ui::UiRuntime::Install(w.world());
        engine::RegisterSpriteLoader(rasterizer);
        // Art comes from both the source tree and the build tree. A variable that is not set is
        // passed over here and reported by SetUp.
        for (const char* root : {"FARM_SOURCE_DIR", "FARM_BINARY_DIR"}) {
            if (const char* folder = std::getenv(root))
                engine::Resources::Mount(std::filesystem::path(folder) / "assets");
        }
        for (const char* clip : {"01_Cubes", "02_Meow", "02_LogoMusic", "03_Blink", "04_Leap",
                                 "05_KittenPeeks", "06_LogoBells", "RILO_Voice_8"}) {
            engine::Resources::Add<engine::AudioClip>(
                std::string("RiloCore/Sound/") + clip,
                engine::AudioClip::FromSamples(clip, std::vector<float>(2000, 0.01f), 2,
                                               engine::AudioClip::kSampleRate));
        }
        GameObject::Create("SoundManager")->AddComponent<RiloCore::SoundManager>();
        GameObject::Create("ScreenLoader")->AddComponent<RiloCore::ScreenLoader>();
        // Empty, but it takes build index 0. That puts the splash at 1 and "Home" at 2, the index
        // the splash moves on to at its end.
        engine::SceneManager::Register("Start", [](engine::Scene&) {});
        // Has the root "Canvas" with a screen below it, the shape the scene loader looks for.
        engine::SceneManager::Register("Home", [](engine::Scene&) {
            GameObject* canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<engine::ui::Canvas>();
            GameObject::CreateUI("HomeScreen", canvas->transform());
        });
        Farm::RegisterSplashScene();
        engine::SceneManager::SetBuildList({"Start", "CompanySplash", "Home"});
        w.Step();
    }
    // The hook is static and may hold a lambda that refers to a finished test's locals, so it is
    // emptied here. The preferences are detached because they point at a member that is about to
    // be destroyed.
    ~SplashTest() override {
        CompanySplashManager::DoThisInsteadOfLoadingNextScene = nullptr;
        engine::PlayerPrefs::Use(nullptr);
    }

    // Fatal assertions return from the function they stand in and cannot be used in a constructor,
    // so the folders are checked here.
    void SetUp() override {
        ASSERT_NE(std::getenv("FARM_SOURCE_DIR"), nullptr);
        ASSERT_NE(std::getenv("FARM_BINARY_DIR"), nullptr);
    }

    // Loads the splash and steps frame by frame for so long or until it is gone, noting each frame.
    // Before each frame `input` may queue pointer events for it, given the time since the load.
    std::vector<Moment> Play(double seconds, const std::function<void(double)>& input = {}) {
        w.LoadScene("CompanySplash");
        splash = GameObject::Find("CompanySplashManager")->GetComponent<CompanySplashManager>();
        const double start = engine::Time::time();
        std::vector<Moment> moments;
        // The reference turns false once the splash is destroyed, which ends the run early. The
        // small tolerance keeps rounding in the summed frame times from adding one more frame.
        while (splash && engine::Time::time() - start < seconds - 1e-9) {
            if (input) input(engine::Time::time() - start);
            w.Step();
            // Checked again after the step, since the splash may have gone during it. The last
            // moment is therefore the last frame in which the splash still existed.
            if (splash) moments.push_back(Note(engine::Time::time() - start));
        }
        return moments;
    }

    Moment Note(double time) const {
        Moment m;
        m.frame = engine::Time::frameCount();
        m.time = time;
        const engine::RectTransform* cat = splash->catImage->rectTransform();
        if (splash->catImage->enabled()) m.cat = NameOf(splash->catImage.get());
        m.catPivot = cat->pivot;
        m.catAnchoredPosition = cat->anchoredPosition;
        m.catSize = cat->sizeDelta;
        m.catPosition = cat->position();
        // Corner 0 is the lower left and corner 2 the upper right, so their x values are the
        // picture's two sides.
        const auto corners = cat->GetWorldCorners();
        m.catLeft = corners[0].x;
        m.catRight = corners[2].x;
        if (splash->catPawsImage->enabled()) m.paws = NameOf(splash->catPawsImage.get());
        m.pawsPosition = splash->catPawsImage->transform()->position();
        m.pawsTarget = splash->pawsTarget->position();
        // In reading order R, I, L, O, which is the order the letters' test counts on.
        const engine::Ref<GameObject>* letters[] = {&splash->letterRFull, &splash->letterIFull,
                                                    &splash->letterLFull, &splash->letterOFull};
        for (int i = 0; i < 4; ++i) m.letters[i] = (*letters[i])->GetComponent<engine::ui::Image>()->color;
        return m;
    }

    // A tap in the middle of the screen: down in one frame, up in the next.
    std::function<void(double)> TapAt(double when) {
        // The two flags live inside the returned function and survive from frame to frame, so each
        // one taps once. With `when` at 1.0, the first call at or after 1.0 s queues the press and
        // the following call the release.
        return [this, when, down = false, up = false](double time) mutable {
            auto& queue = engine::ui::EventSystem::Install(w.world()).queue();
            const Vector2 middle{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
            if (!down && time >= when) {
                queue.PushPointerDown(0, middle);
                down = true;
            } else if (down && !up) {
                queue.PushPointerUp(0, middle);
                up = true;
            }
        };
    }

    // Holds everything since the trace was last cleared, in playing order, so an earlier run's
    // clips are included unless the test clears it first.
    std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (const Json& event : w.trace().Filter("sound")) clips.push_back(event["clip"].AsString());
        return clips;
    }

    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene()->name(); }

    // Members are destroyed in reverse order, so the rasterizer declared before the world outlives
    // it and can still serve it while it shuts down.
    engine::SvgRasterizer rasterizer;
    farmtest::TestWorld w;
    engine::PrefsStore prefs;
    engine::Ref<CompanySplashManager> splash;
};

// The index of the first moment at or after `from` that shows the picture; -1 when none does.
int FirstShowing(const std::vector<Moment>& moments, const std::string& cat, int from = 0) {
    for (int i = from; i < static_cast<int>(moments.size()); ++i) {
        if (moments[i].cat == cat) return i;
    }
    return -1;
}

// Gives -1 for a frame that was not noted, such as one before the splash was loaded or the one in
// which it went away.
int MomentOfFrame(const std::vector<Moment>& moments, int64_t frame) {
    for (int i = 0; i < static_cast<int>(moments.size()); ++i) {
        if (moments[i].frame == frame) return i;
    }
    return -1;
}

// Numbers start at 1 and are padded to four digits: "cat_jump" with 17 gives cat_jump0001 to
// cat_jump0017.
std::vector<std::string> Frames(const char* prefix, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%04d", prefix, n);
        names.push_back(name);
    }
    return names;
}

// More than the roughly 6 s the splash takes. Play stops sooner when the splash goes, and runs the
// full 8 s when a hook keeps it in place.
constexpr double FULL_RUN = 8;

TEST_F(SplashTest, TheCatsFramesFollowEachOtherOneFrameTimeApart) {
    const std::vector<Moment> moments = Play(FULL_RUN);
    struct Run {
        std::string cat;  // empty while the cat is hidden
        int frames;
    };
    // Neighbouring moments with the same picture are merged into one run, so the sequence and the
    // length of each picture can be checked separately.
    std::vector<Run> runs;
    for (const Moment& m : moments) {
        if (runs.empty() || runs.back().cat != m.cat) {
            runs.push_back({m.cat, 1});
        } else {
            ++runs.back().frames;
        }
    }
    // Hidden, the peeking, the frame before the leap, the leap, out of sight, and behind the logo.
    std::vector<std::string> expected{""};
    for (const auto& name : Frames("cat_peaking", 39)) expected.push_back(name);
    expected.push_back("cat_peaking0001");
    for (const auto& name : Frames("cat_jump", 17)) expected.push_back(name);
    expected.push_back("cat_peaking0001");
    for (const auto& name : Frames("cat_peaks", 26)) expected.push_back(name);
    std::vector<std::string> shown;
    for (const Run& run : runs) shown.push_back(run.cat);
    ASSERT_EQ(shown, expected);
    // Three frames at 60 a second are the 0.05 s of one picture. The first and last runs are left
    // out because they include the longer waits, checked below.
    for (size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i].frames, 3) << runs[i].cat << " at " << i;

    // The cat comes out 0.9 s in (each wait ends on the first frame at or after its time).
    EXPECT_NEAR(moments[FirstShowing(moments, "cat_peaking0001")].time, 0.9, 2.0 / 60);
    // The last frame stays 0.9 s, and then the splash is gone.
    EXPECT_NEAR(runs.back().frames / 60.0, 0.05 + 0.9, 2.0 / 60);
}

TEST_F(SplashTest, SoundsPlayOnTheirFrames) {
    w.trace().Clear();
    const std::vector<Moment> moments = Play(FULL_RUN);
    const std::vector<std::string> clips{"01_Cubes", "02_Meow",        "02_LogoMusic", "03_Blink",
                                         "04_Leap",  "05_KittenPeeks", "06_LogoBells", "RILO_Voice_8"};
    ASSERT_EQ(Sounds(), clips);

    const auto events = w.trace().Filter("sound");
    std::vector<int> at;
    for (const Json& event : events) {
        EXPECT_EQ(event["channel"].AsInt(), 0);
        EXPECT_DOUBLE_EQ(event["volume"].AsDouble(), 1.0);
        EXPECT_DOUBLE_EQ(event["pitch"].AsDouble(), 1.0);
        EXPECT_FALSE(event["loop"].AsBool());
        // Turns the event's engine frame into an index of the record. The assertion stops the test
        // before a missing frame's -1 could be used as an index.
        at.push_back(MomentOfFrame(moments, event["frame"].AsInt()));
        ASSERT_GE(at.back(), 0) << event.Dump();
    }
    EXPECT_NEAR(moments[at[0]].time, 0.14, 1.0 / 60);
    EXPECT_EQ(at[1], at[2]) << "the meow and the logo music start together";
    EXPECT_EQ(at[1], FirstShowing(moments, "cat_peaking0001"));
    const int blink = FirstShowing(moments, "cat_peaking0015");
    // cat_peaking0001 also opens the peeking, so the search starts at the last peeking picture to
    // find its second showing, just before the leap.
    const int leap = FirstShowing(moments, "cat_peaking0001", FirstShowing(moments, "cat_peaking0039"));
    const int peeks = FirstShowing(moments, "cat_peaks0001");
    EXPECT_EQ(at[3], blink);
    EXPECT_EQ(at[4], leap);
    EXPECT_EQ(at[5], peeks);
    EXPECT_EQ(at[6], FirstShowing(moments, "cat_peaks0002"));
    EXPECT_EQ(at[7], FirstShowing(moments, "cat_peaks0006"));
}

TEST_F(SplashTest, TheLettersLightUpOneByOneInReadingOrder) {
    const std::vector<Moment> moments = Play(FULL_RUN);
    // The picture on which each letter starts to light. They are three pictures apart, which is 9
    // frames or 0.15 s, so a letter turns white on the frame where the next one starts.
    const int litFrom[] = {2, 5, 8, 11};
    for (int letter = 0; letter < 4; ++letter) {
        SCOPED_TRACE(letter);
        char name[32];
        std::snprintf(name, sizeof name, "cat_peaks%04d", litFrom[letter]);
        const int start = FirstShowing(moments, name);
        ASSERT_GT(start, 0);
        // The starting frame itself is included: the fade begins there, but the colour first
        // changes one frame later.
        for (int i = 0; i <= start; ++i) ASSERT_EQ(moments[i].letters[letter], UNLIT) << "unlit until then";
        EXPECT_NE(moments[start + 1].letters[letter], UNLIT);
        EXPECT_NE(moments[start + 8].letters[letter], Color::white());
        EXPECT_EQ(moments[start + 9].letters[letter], Color::white()) << "white 0.15 s later";
        EXPECT_EQ(moments.back().letters[letter], Color::white());
    }
}

TEST_F(SplashTest, TheCatLeapsHalfTheReferenceScreenAndComesUpBehindTheLogo) {
    const std::vector<Moment> moments = Play(FULL_RUN);
    const int lastPeek = FirstShowing(moments, "cat_peaking0039");
    const int jump = FirstShowing(moments, "cat_jump0001");
    // The last frame before the jump, still with the peeking picture's pivot and position.
    const Moment& before = moments[jump - 1];
    const Moment& leap = moments[jump];
    // The pivot goes from the left edge to the centre, so the anchored position changes meaning.
    // The check below takes off half the width to compare left edges: a centre at 300 with a width
    // of 400 means a left edge at 100.
    EXPECT_EQ(moments[lastPeek].catPivot, (Vector2{0, 0.5f}));
    EXPECT_EQ(leap.catPivot, (Vector2{0.5f, 0.5f}));
    // The picture's left edge steps 102 to the right and 35 down, in the canvas's units.
    EXPECT_NEAR(leap.catAnchoredPosition.x - leap.catSize.x / 2 - before.catAnchoredPosition.x, 102, 1e-3);
    EXPECT_NEAR(leap.catAnchoredPosition.y - before.catAnchoredPosition.y, -35, 1e-3);

    // Half the reference screen's 2048 units, in pixels.
    const float length = 1024 * splash->catImage->rectTransform()->lossyScale().x;
    // Searched from the jump onwards, because the same picture was already shown twice before it.
    const int landed = FirstShowing(moments, "cat_peaking0001", jump);
    EXPECT_NEAR(moments[landed].catPosition.x - leap.catPosition.x, -length, 0.01f);
    EXPECT_NEAR(moments[landed].catPosition.y, leap.catPosition.y, 0.01f);
    // One frame before landing the cat is already within 5 pixels of the end.
    EXPECT_LT(moments[landed - 1].catPosition.x, leap.catPosition.x - length + 5)
        << "the ease-out leaves little for the end";

    const Moment& peeks = moments[FirstShowing(moments, "cat_peaks0001")];
    EXPECT_EQ(peeks.catAnchoredPosition, (Vector2{204, -35}));
    EXPECT_EQ(peeks.catSize, (Vector2{460, 400}));
}

// On a tall upright screen the logo takes most of the width, and the cat's whole way from the crate
// to its landing and back behind the letters stays on the screen.
TEST_F(SplashTest, UprightTheLogoIsLargeAndTheCatStaysOnScreen) {
    // The screen size is shared by the whole process, so it is put back at the end. The checks in
    // between are non-fatal, so a failing one does not keep the test from getting there.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    engine::Screen::SetSize(1080, 1920);
    const std::vector<Moment> moments = Play(FULL_RUN);
    int shown = 0;
    for (const Moment& m : moments) {
        // A hidden cat has a position too, but it may lie anywhere.
        if (m.cat.empty()) continue;
        ++shown;
        EXPECT_GE(m.catLeft, 0) << m.cat << " at " << m.time << " s";
        EXPECT_LE(m.catRight, 1080) << m.cat << " at " << m.time << " s";
    }
    // Without this the loop would pass even if the cat had not been shown at all.
    EXPECT_GT(shown, 0);
    // The first run ended with the splash gone, so it is loaded again and stopped after half a
    // second, while the logo's objects still exist to be measured.
    Play(0.5);
    const auto left = GameObject::Find("letter_R")->rectTransform()->GetWorldCorners()[0].x;
    const auto right = GameObject::Find("Crate")->rectTransform()->GetWorldCorners()[2].x;
    EXPECT_GE(left, 0);
    EXPECT_LE(right, 1080);
    // From the left side of the R to the right side of the crate, at least 756 of the 1080 pixels.
    EXPECT_GE(right - left, 0.7f * 1080) << "the logo is small on the upright screen";
    engine::Screen::SetSize(width, height);
}

TEST_F(SplashTest, ThePawsReachForTheirTargetAndComeBack) {
    const std::vector<Moment> moments = Play(FULL_RUN);
    // The reach and the rest are two pictures apart, so 2 times 3 frames, or 0.1 s, lie between
    // them.
    const int reach = FirstShowing(moments, "cat_peaks0004");
    const int rest = FirstShowing(moments, "cat_peaks0006");
    for (int i = 0; i < reach; ++i) ASSERT_EQ(moments[i].paws, "") << "no paws before they reach out";
    const Vector3 start = moments[reach].pawsPosition;
    const Vector3 target = moments[reach].pawsTarget;
    EXPECT_EQ(moments[reach].paws, "cat_Peaks_pawRight");
    EXPECT_GT(target.x - start.x, 10) << "the reaching paw moves out to the right";
    // One frame early the paw must still be short of its target, which pins the arrival to the
    // sixth frame.
    EXPECT_LT(moments[reach + 5].pawsPosition.x, target.x - 0.01f);
    EXPECT_NEAR(moments[reach + 6].pawsPosition.x, target.x, 0.01f) << "there 0.1 s later";
    // They rest, 0.1 s after the reach began, on the same frame as they get back.
    ASSERT_EQ(rest, reach + 6);
    EXPECT_EQ(moments[rest].paws, "cat_peaks_paws");
    // The way back takes another 6 frames and starts at the rest picture.
    EXPECT_NEAR(moments[rest + 6].pawsPosition.x, start.x, 0.01f);
    EXPECT_NEAR(moments[rest + 6].pawsPosition.y, start.y, 0.01f);
    EXPECT_EQ(moments.back().paws, "cat_peaks_paws");
}

TEST_F(SplashTest, TheEndCountsALaunchAndMovesToTheNextBuildIndex) {
    // The second round plays with the count left by the first, which shows that it adds up and is
    // not just set to 1.
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch);
        w.trace().Clear();
        const std::vector<Moment> moments = Play(FULL_RUN);
        w.Step(2);
        EXPECT_EQ(ActiveScene(), "Home");
        EXPECT_EQ(engine::PlayerPrefs::GetInt(APP_LAUNCH), launch);
        // In order: the wait before the cat, 57 pictures of 0.05 s (39 peeking, 1 before the leap,
        // 17 leaping), one out of sight, 26 behind the logo and the final hold, 6.0 s in all.
        EXPECT_NEAR(moments.back().time, 0.9 + 2.85 + 0.05 + 26 * 0.05 + 0.9, 3.0 / 60);
        // One write per run, and no later than the frame in which the last scene was loaded, so
        // the count is stored by the time "Home" is there.
        ASSERT_EQ(w.trace().Filter("pref").size(), 1u);
        EXPECT_LE(w.trace().Filter("pref")[0]["frame"].AsInt(),
                  w.trace().Filter("scene_loaded").back()["frame"].AsInt());
    }
}

TEST_F(SplashTest, OnAFirstLaunchATapDoesNotSkip) {
    w.trace().Clear();
    const std::vector<Moment> moments = Play(FULL_RUN, TapAt(1.0));
    ASSERT_EQ(FirstShowing(moments, "cat_peaks0026") >= 0, true) << "played to its end";
    const std::vector<std::string> sounds = Sounds();
    EXPECT_EQ(sounds.back(), "RILO_Voice_8");
    // A skip plays this clip as well, so a second one would mean that the tap had been taken.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "RILO_Voice_8"), 1);
    w.Step(2);
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(APP_LAUNCH), 1);
}

TEST_F(SplashTest, OnceSeenToItsEndATapSkipsIt) {
    // Stands for an earlier launch that was played to its end.
    engine::PlayerPrefs::SetInt(APP_LAUNCH, 1);
    w.trace().Clear();
    const std::vector<Moment> moments = Play(FULL_RUN, TapAt(1.0));
    w.Step(2);
    EXPECT_EQ(ActiveScene(), "Home");
    // The press comes at about 1.0 s and the release a frame later, so the splash has to go almost
    // at once.
    EXPECT_LT(moments.back().time, 1.2);
    EXPECT_EQ(FirstShowing(moments, "cat_jump0001"), -1);
    // At 1.0 s the splash is far from the picture that normally brings this clip, so here it comes
    // from the skip.
    EXPECT_EQ(Sounds().back(), "RILO_Voice_8");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(APP_LAUNCH), 1) << "a splash cut short is no completed launch";
}

TEST_F(SplashTest, AHookReplacesTheNextSceneOnce) {
    int calls = 0;
    CompanySplashManager::DoThisInsteadOfLoadingNextScene = [&] { ++calls; };
    Play(FULL_RUN);
    EXPECT_EQ(calls, 1);
    // The hook is emptied when it is used, so it cannot replace a later scene change.
    EXPECT_FALSE(CompanySplashManager::DoThisInsteadOfLoadingNextScene);
    // Another half second, to show that no scene change follows late.
    w.Step(30);
    EXPECT_EQ(ActiveScene(), "CompanySplash");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(APP_LAUNCH), 1) << "the launch still counts";
}

TEST_F(SplashTest, AHookTakesTheSkipsPlaceAndTheSplashStillEnds) {
    // A count of 1 allows the skip, so the tap uses up the hook and the splash plays on. At its
    // end there is no hook left, so "Home" loads as usual and the count goes from 1 to 2.
    engine::PlayerPrefs::SetInt(APP_LAUNCH, 1);
    int calls = 0;
    CompanySplashManager::DoThisInsteadOfLoadingNextScene = [&] { ++calls; };
    w.trace().Clear();
    const std::vector<Moment> moments = Play(FULL_RUN, TapAt(1.0));
    EXPECT_EQ(calls, 1);
    EXPECT_GE(FirstShowing(moments, "cat_peaks0026"), 0) << "the skip did not move on";
    const std::vector<std::string> sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "RILO_Voice_8"), 1) << "only the paws' one";
    w.Step(2);
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(APP_LAUNCH), 2);
}

}  // namespace
