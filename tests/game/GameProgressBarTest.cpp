/*
 * Checks how the progress bar counts stages and how it shows them. Proceed raises the count at
 * once and leaves the show to play out over the following seconds: the bar grows, the fill moves
 * with its sparkles, a star pops and jiggles, and the bar shrinks back. SnapToProgress puts the
 * same end state in place without sound or motion. The fixture wires up a bar by hand, and the
 * tests advance the world and compare scales, fill and clips at set moments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/GameProgressBar.h"

using engine::GameObject;
using engine::Json;
using engine::Vector3;
using Farm::GameProgressBar;

namespace {

// A bar as a scene sets it up: three hidden stars, an empty fill and a sparkle emitter at the
// fill's left end, slightly above its middle.
class GameProgressBarTest : public ::testing::Test {
  protected:
    GameProgressBarTest() {
        GameObject* barObject = GameObject::CreateUI("ProgressBar");
        GameObject* fillObject = GameObject::CreateUI("Fill", barObject->transform());
        fill = fillObject->AddComponent<engine::ui::Image>();
        fill->type = engine::ui::Image::Type::Filled;
        fill->fillAmount = 0;
        GameObject* emitterObject = GameObject::CreateUI("Sparkles", fillObject->transform());
        // The height of 4 and depth of 2 are deliberately not zero, so the tests can tell that
        // only x changes as the sparkles travel.
        emitterObject->transform()->SetLocalPosition({-230, 4, 2});
        emitter = emitterObject->AddComponent<engine::ParticleSystem>();
        emitterObject->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            stars.push_back(GameObject::CreateUI("Star" + std::to_string(i + 1), barObject->transform()));
            stars.back()->SetActive(false);
        }
        bar = barObject->AddComponent<GameProgressBar>();
        // The parts are handed over before the first step, so the bar has them all when its first
        // frame runs.
        bar->SetFill(fill);
        bar->SetParticleSystem(emitter);
        bar->SetStars(stars[0], stars[1], stars[2]);
        w.Step();
    }

    float barScale() const { return bar->transform()->localScale().x; }
    float emitterX() const { return emitter->transform()->localPosition().x; }
    // The stars' own on and off switches, from left to right, whatever their scale at that moment.
    std::vector<bool> starsShown() const {
        return {stars[0]->activeSelf(), stars[1]->activeSelf(), stars[2]->activeSelf()};
    }

    gametest::GameWorld w;
    GameProgressBar* bar = nullptr;
    engine::ui::Image* fill = nullptr;
    engine::ParticleSystem* emitter = nullptr;
    std::vector<GameObject*> stars;
};

TEST_F(GameProgressBarTest, ProceedCountsAtOnceAndEveryStageLightsItsOwnStar) {
    // Stages completed faster than the bar animates still each get their star.
    EXPECT_EQ(bar->Proceed(), 1);
    // No step runs between the calls, so the count can't depend on the animation of the stage
    // before.
    EXPECT_EQ(bar->Proceed(), 2);
    EXPECT_EQ(bar->Proceed(), 3);
    EXPECT_EQ(bar->currentProgress(), 3);
    // This local list of trace events hides the fixture's stars until the test ends; starsShown
    // still reads the fixture's own.
    const auto stars = w.trace().Filter("star");
    ASSERT_EQ(stars.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stars[i]["progress"], Json(i + 1));

    // Long enough for all three stages to play out. Each star's clip must then have sounded
    // exactly once, with none skipped or repeated.
    w.Advance(5);
    EXPECT_EQ(starsShown(), (std::vector<bool>{true, true, true}));
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    const auto clips = w.clips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "First Star Opt 1"), 1);
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "Second Star Opt 1"), 1);
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "Third Star Opt 1"), 1);
    EXPECT_FLOAT_EQ(barScale(), 1);
}

TEST_F(GameProgressBarTest, OneStageGrowsTheBarFillsAThirdWithSparklesAndPopsTheStar) {
    // A scale other than 1 shows that the pop returns to the star's own size and not to a fixed
    // one.
    stars[0]->transform()->SetLocalScale({0.8f, 0.8f, 1});
    bar->Proceed();

    // Just before the growth ends at about 1 s: the bar is nearly at 2, and neither sound nor
    // sparkles have started.
    w.Advance(0.95);
    EXPECT_GT(barScale(), 1.9f) << "grown to nearly twice its size";
    EXPECT_TRUE(w.clips().empty());
    EXPECT_FALSE(emitter->gameObject()->activeSelf());

    w.Advance(0.1);  // 1.05 s: filling
    EXPECT_FLOAT_EQ(barScale(), 2);
    EXPECT_TRUE(emitter->gameObject()->activeSelf());
    EXPECT_TRUE(emitter->isPlaying());
    EXPECT_EQ(w.clips(), (std::vector<std::string>{"Progress Bar Opt 1"}));

    w.Advance(0.45);  // 1.5 s: half way, linear
    // Half of one stage's third is a sixth of the fill.
    EXPECT_NEAR(fill->fillAmount, 1.0f / 6, 0.02f);
    // The fill is 460 wide, from -230 to 230. At a sixth the sparkles stand at about -153.
    EXPECT_FLOAT_EQ(emitterX(), -230 + 460 * fill->fillAmount) << "the sparkles ride the fill's edge";
    EXPECT_FLOAT_EQ(emitter->transform()->localPosition().y, 4);
    EXPECT_FALSE(stars[0]->activeSelf());

    w.Advance(0.55);  // 2.05 s: the star pops
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f / 3);
    EXPECT_FALSE(emitter->isPlaying());
    EXPECT_TRUE(stars[0]->activeSelf());
    // The star has only just been switched on and is still growing, so it is smaller than its own
    // scale.
    EXPECT_LT(stars[0]->transform()->localScale().x, 0.8f);
    EXPECT_EQ(w.clips(), (std::vector<std::string>{"Progress Bar Opt 1", "First Star Opt 1"}));

    w.Advance(0.3);  // 2.35 s: popped; the star jiggles
    EXPECT_FLOAT_EQ(stars[0]->transform()->localScale().x, 0.8f) << "back to its own scale";
    // The emitter has stopped by 2.05 s, and its object is off by 2.35 s.
    EXPECT_FALSE(emitter->gameObject()->activeSelf());
    w.Advance(0.15);
    EXPECT_NE(stars[0]->transform()->localRotation(), 0);
    // The bar stays at double size while the star jiggles and shrinks back later.
    EXPECT_FLOAT_EQ(barScale(), 2);

    w.Advance(1.6);  // 4.1 s: jiggle done, bar shrunk back
    EXPECT_FLOAT_EQ(stars[0]->transform()->localRotation(), 0);
    EXPECT_FLOAT_EQ(barScale(), 1);
    EXPECT_EQ(starsShown(), (std::vector<bool>{true, false, false}));
    for (const Json& sound : w.trace().Filter("sound")) {
        EXPECT_EQ(sound["channel"], Json(0));
        EXPECT_EQ(sound["volume"], Json(1.0));
        EXPECT_EQ(sound["loop"], Json(false));
    }
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(GameProgressBarTest, TheStarAndItsClipFollowTheProgress) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "First Star Opt 1"}, {1, "Second Star Opt 1"}, {2, "Third Star Opt 1"}};
    for (const auto& [before, clip] : cases) {
        SCOPED_TRACE(before);
        // Puts the earlier stages in place without playing them, so each case hears the clip of
        // its own stage alone.
        bar->SnapToProgress(before);
        w.trace().Clear();
        EXPECT_EQ(bar->Proceed(), before + 1);
        // Just past the moment when the star appears, about 2 s after the call, so its clip is the
        // last one played.
        w.Advance(2.1);
        EXPECT_EQ(w.clips().back(), clip);
        EXPECT_TRUE(stars[before]->activeSelf());
        // Lets the jiggle and the shrinking end before the next case snaps the same bar to a new
        // stage.
        w.Advance(2.5);
    }
}

TEST_F(GameProgressBarTest, SnapShowsTheProgressAtOnceWithoutSoundOrMotion) {
    struct Case {
        int progress;
        std::vector<bool> stars;
        float fill;
        float emitterX;
    };
    // The sparkles stand at -230 plus 460 times the fill, so two thirds give 76.67 and one third
    // -76.67. The order goes down as well as up, which shows that stars are switched off again
    // too.
    const std::vector<Case> cases = {
        {2, {true, true, false}, 2.0f / 3, 76.67f},
        {0, {false, false, false}, 0, -230},
        {1, {true, false, false}, 1.0f / 3, -76.67f},
        {3, {true, true, true}, 1, 230},
        {7, {true, true, true}, 1, 230},       // beyond the last stage: full
        {-2, {false, false, false}, 0, -230},  // below the first: empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        bar->SnapToProgress(c.progress);
        EXPECT_EQ(starsShown(), c.stars);
        EXPECT_FLOAT_EQ(fill->fillAmount, c.fill);
        EXPECT_NEAR(emitterX(), c.emitterX, 0.01f);
        EXPECT_FLOAT_EQ(emitter->transform()->localPosition().y, 4);
        EXPECT_FLOAT_EQ(emitter->transform()->localPosition().z, 2);
    }
    // The last case asked for -2, and the stored progress must be held at 0, not just the picture.
    EXPECT_EQ(bar->currentProgress(), 0);
    // Half a second more would reveal a sound or a growing bar that snapping had merely delayed.
    w.Advance(0.5);
    EXPECT_TRUE(w.clips().empty());
    EXPECT_FLOAT_EQ(barScale(), 1);
    EXPECT_FALSE(emitter->gameObject()->activeSelf());
}

}  // namespace
