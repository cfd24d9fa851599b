#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "FixTractorWorld.h"
#include "engine/services/Log.h"
#include "minigames/fixtractor/FixTractorTool.h"

namespace fixtractortest {
namespace {

// Two minutes of the built-in player, as `farm --autoplay --seconds 120` runs it: through the real
// input path only, every stage to its star, the game-over scene, every tool's sound, no warning.
TEST(FixTractorAutoPlay, PlaysEveryStageToTheGameOverForEverySeed) {
    ASSERT_NE(std::getenv("FARM_BINARY_DIR"), nullptr) << "the tractor and sounds come from the build";
    for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        FixTractorWorld t({.seed = seed, .autoplay = true});
        t.w.Advance(120);
        EXPECT_EQ(t.Stars(), (std::vector<int64_t>{1, 2, 3}));
        EXPECT_TRUE(t.GameOverLoaded());
        EXPECT_EQ(t.CountClip(FixTractor::FixTractorScrewDriver::ACTION_SOUND), 3u);
        EXPECT_EQ(t.CountClip(FixTractor::FixTractorPaintBrush::ACTION_SOUND), 3u);
        EXPECT_EQ(t.CountClip(FixTractor::FixTractorWheelPump::ACTION_SOUND), 2u);
        EXPECT_EQ(t.w.logs().Count(engine::LogLevel::Warning), 0u);
        EXPECT_EQ(t.w.logs().Count(engine::LogLevel::Error), 0u);
    }
}

}  // namespace
}  // namespace fixtractortest
