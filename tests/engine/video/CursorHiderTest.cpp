/*
 * Feeds CursorHider made-up times in seconds to check that in full screen the cursor hides once
 * kHideAfterSeconds have passed without a move, the limit itself included, and that outside full
 * screen it stays shown.
 */
#include <gtest/gtest.h>

#include "engine/video/CursorHider.h"

namespace engine {
namespace {

TEST(CursorHiderTest, HidesAfterAFewStillSecondsInFullScreenOnly) {
    CursorHider cursor;
    const double hide = CursorHider::kHideAfterSeconds;
    EXPECT_TRUE(cursor.Shown(true, 100)) << "the clock starts with the first look";
    EXPECT_TRUE(cursor.Shown(true, 100 + hide - 0.1));
    EXPECT_FALSE(cursor.Shown(true, 100 + hide));
    EXPECT_TRUE(cursor.Shown(false, 100 + hide)) << "a window always shows it";
    cursor.Moved(200);
    EXPECT_TRUE(cursor.Shown(true, 200.5)) << "moving brings it back";
    EXPECT_FALSE(cursor.Shown(true, 200 + hide + 1));
}

}  // namespace
}  // namespace engine
