/*
 * Checks the parts of the crops field one by one: the choice of theme, the looks of a raked bed
 * and the sway of the scarecrow. The theme tests share the stored player preferences, so they
 * clear them before each case. The bed tests build a rake bed with a seed bed behind it and drive
 * its progress either with exact values or with frames of rubbing. The scarecrow is tapped and
 * then stepped until it rests, to measure each sway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/crops/CropsFadingSoilBase.h"
#include "minigames/crops/CropsManager.h"
#include "minigames/crops/CropsRakeSoil.h"
#include "minigames/crops/CropsScarecrow.h"

namespace cropstest {
namespace {

using namespace Crops;
using engine::GameObject;

TEST(CropsTheme, TurnsFromPlayToPlayAndTakesAStrayStoredIndexRoundIntoRange) {
    farmtest::TestWorld w;
    struct Case {
        int stored;
        ThemeType theme;
        int next;
    };
    // With five themes, a stored 7 becomes 7 - 5 = 2 and leaves 3 for the next play. Negative
    // values go round upwards: -1 + 5 = 4, the last theme, so the next is 0, and -12 + 15 = 3, so
    // the next is 4.
    const Case cases[] = {
        {0, ThemeType::Carrot, 1},
        {3, ThemeType::Raddish, 4},
        {4, ThemeType::Tomato, 0},
        // Left by an older or damaged store: taken round, never a play without templates.
        {7, ThemeType::Pumpkin, 3},
        {-1, ThemeType::Tomato, 0},
        {-12, ThemeType::Raddish, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Clears what the last case's GetNextTheme wrote, so each case starts from its own stored
        // value alone.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt(CropsManager::THEME_KEY, c.stored);
        EXPECT_EQ(CropsManager::GetNextTheme(), c.theme);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(CropsManager::THEME_KEY), c.next);
    }
}

TEST(CropsTheme, AFirstPlayStartsWithOneOfTheFirstFourAndTheNextFivePlaysVisitEveryTheme) {
    farmtest::TestWorld w;
    std::vector<int> firsts(THEME_COUNT, 0);
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        // With nothing stored, the next call counts as a first play and draws its theme at random,
        // which the seed above makes repeatable.
        engine::PlayerPrefs::DeleteAll();
        const ThemeType first = CropsManager::GetNextTheme();
        ++firsts[static_cast<int>(first)];
        EXPECT_EQ(engine::PlayerPrefs::GetInt(CropsManager::THEME_KEY),
                  (static_cast<int>(first) + 1) % THEME_COUNT);
        std::vector<bool> seen(THEME_COUNT, false);
        seen[static_cast<int>(first)] = true;
        // The first play is already marked, so four more turns must bring the four other themes; a
        // repeat would leave one unmarked and the count short.
        for (int play = 1; play < THEME_COUNT; ++play)
            seen[static_cast<int>(CropsManager::GetNextTheme())] = true;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), THEME_COUNT) << "seed " << seed;
    }
    // The last theme must not open a first play under any of the 60 seeds, while each of the other
    // four must do so at least once.
    EXPECT_EQ(firsts[static_cast<int>(ThemeType::Tomato)], 0);
    for (int t = 0; t < THEME_COUNT - 1; ++t) EXPECT_GT(firsts[t], 0) << ThemeName(static_cast<ThemeType>(t));
}

// A rake bed whose work the test sets frame by frame.
class SteppedRakeSoil : public CropsRakeSoil {
  public:
    using CropsRakeSoil::OnApply;
};

class SeedBed : public CropsSeedsSoil {};

// A rake bed with its three looks and the seed bed that it reveals at the end. Just the first look
// is on at the start and the seed picture is off, so Showing begins as {0}.
struct RakeBed {
    farmtest::TestWorld w;
    GameObject* steps[3];
    GameObject* seedPicture;
    SteppedRakeSoil* soil;

    RakeBed() {
        GameObject* seedObject = GameObject::CreateUI("SeedBed");
        seedPicture = GameObject::CreateUI("Picture", seedObject->transform());
        seedObject->AddComponent<engine::BoxCollider2D>();
        auto* seedBed = seedObject->AddComponent<SeedBed>();
        seedBed->SetImage(seedPicture);
        seedPicture->SetActive(false);
        GameObject* object = GameObject::CreateUI("RakeBed");
        for (int k = 0; k < 3; ++k) {
            steps[k] = GameObject::CreateUI("Step", object->transform());
            steps[k]->SetActive(k == 0);
        }
        object->AddComponent<engine::BoxCollider2D>();
        soil = object->AddComponent<SteppedRakeSoil>();
        soil->SetSteps(steps[0], steps[1], steps[2]);
        soil->SetSoilToReveal(seedBed);
        w.Step();
    }
    // The one look showing, 3 for the seed bed.
    std::vector<int> Showing() const {
        // Returns a list and not a single number, so that two looks left on together, or none at
        // all, show up as a failure.
        std::vector<int> showing;
        for (int k = 0; k < 3; ++k)
            if (steps[k]->activeSelf()) showing.push_back(k);
        if (seedPicture->activeSelf()) showing.push_back(3);
        return showing;
    }
};

TEST(CropsRakeSoil, ShowsOneLookAtATimeEvenWhenAFrameSkipsAThreshold) {
    struct Case {
        std::vector<float> progress;
        std::vector<int> showing;
        int stepCounter;
    };
    // The progress values are applied in turn. The first look still holds at 0.3 and has given way
    // at 0.34; the third shows at 0.7 and the seed bed at 1. In {0.1, 0.7} the second look is
    // jumped over, yet the counter must read 2, as if it had been passed.
    const Case cases[] = {
        {{0.3f}, {0}, 0},
        {{0.2f, 0.34f}, {1}, 1},
        {{0.2f, 0.5f, 0.7f}, {2}, 2},
        // One long frame past both thresholds, or straight to the end: no old look stays behind.
        {{0.1f, 0.7f}, {2}, 2},
        {{1.0f}, {3}, 3},
        {{0.5f, 1.0f}, {3}, 3},
        {{0.8f, 1.0f}, {3}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.progress));
        // A new bed for each case, since the step counter and the looks keep what earlier progress
        // did to them.
        RakeBed bed;
        for (float p : c.progress) bed.soil->OnApply(p);
        EXPECT_EQ(bed.Showing(), c.showing);
        EXPECT_EQ(bed.soil->stepCounter(), c.stepCounter);
    }
}

TEST(CropsRakeSoil, TakesSixTenthsOfASecondOfRubbing) {
    RakeBed bed;
    EXPECT_FLOAT_EQ(bed.soil->applyDuration(), CropsRakeSoil::RAKE_DURATION);
    int frames = 0;
    // The limit of 100 frames keeps a bed that never finishes from hanging the test. The expected
    // count is 0.6 s at 60 frames a second, which is 36.
    while (bed.soil->NeedApply() && frames < 100) {
        bed.w.Step();
        bed.soil->Apply();
        ++frames;
    }
    EXPECT_EQ(frames, 36);
    EXPECT_EQ(bed.Showing(), std::vector<int>{3});
}

TEST(CropsScarecrow, EachTapSwaysFurtherUpToFourThenStartsAgain) {
    farmtest::TestWorld w;
    engine::TweenSystem::Install(w.world());
    GameObject* object = GameObject::CreateUI("Scarecrow");
    auto* scarecrow = object->AddComponent<CropsScarecrow>();
    w.Step();
    std::vector<float> sways;
    const engine::ui::PointerEventData tap{};
    for (int tapCount = 0; tapCount < 5; ++tapCount) {
        scarecrow->OnPointerClick(tap);
        // A tap while it sways changes nothing.
        scarecrow->OnPointerClick(tap);
        float widest = 0;
        while (scarecrow->isPlaying()) {
            w.Step();
            // Keeps the largest swing to either side. Frames sample the motion and may miss its
            // exact peak, so the value is rounded before it is compared.
            widest = std::max(widest, std::abs(object->transform()->localRotation()));
        }
        sways.push_back(std::round(widest));
    }
    EXPECT_EQ(sways, (std::vector<float>{5, 10, 15, 20, 5}));
}

}  // namespace
}  // namespace cropstest
