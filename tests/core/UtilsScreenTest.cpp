/*
 * Checks how the screen helpers class the current screen size and how the platform helpers answer
 * for the running platform. The helpers take no arguments and read engine-wide state, so each case
 * first sets the size or the platform and then asks. The screen tests keep a TestWorld alive while
 * they do so; the platform test does without one and sets the platform back by hand.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "core/Constants.h"
#include "core/Utils.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"

using RiloCore::ScreenType;
using RiloCore::Utils;

namespace {

TEST(UtilsScreen, ScreenClassesAtTheirExactThresholds) {
    struct Case {
        int width, height;
        ScreenType type;
        bool veryTall, tall, wide, veryWide;
    };
    // Rows sit on both sides of each limit: 1599/1000 = 1.599 falls short of Wide and 1600/1000
    // reaches it, while 501/1000 is still Tall and 500/1000 is VeryTall. The stronger flag
    // includes the weaker one, so a VeryWide row also expects wide and a VeryTall row also expects
    // tall.
    const Case cases[] = {
        {1599, 1000, ScreenType::LandscapeTablet, false, false, false, false},
        {1600, 1000, ScreenType::Wide, false, false, true, false},  // exactly 1.6
        {1999, 1000, ScreenType::Wide, false, false, true, false},
        {2000, 1000, ScreenType::VeryWide, false, false, true, true},  // exactly 2
        {2048, 945, ScreenType::VeryWide, false, false, true, true},
        {1000, 1000, ScreenType::PortraitTablet, false, false, false, false},  // square counts as portrait
        {626, 1000, ScreenType::PortraitTablet, false, false, false, false},
        {625, 1000, ScreenType::Tall, false, true, false, false},  // exactly 0.625
        {501, 1000, ScreenType::Tall, false, true, false, false},
        {500, 1000, ScreenType::VeryTall, true, true, false, false},  // exactly 0.5
        {945, 2048, ScreenType::VeryTall, true, true, false, false},
    };
    farmtest::TestWorld w;
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(Utils::GetScreenType(), c.type);
        EXPECT_EQ(Utils::IsVeryTallScreen(), c.veryTall);
        EXPECT_EQ(Utils::IsTallScreen(), c.tall);
        EXPECT_EQ(Utils::IsWideScreen(), c.wide);
        EXPECT_EQ(Utils::IsVeryWideScreen(), c.veryWide);
        EXPECT_FLOAT_EQ(Utils::GetScreenAspectRatio(),
                        static_cast<float>(c.width) / static_cast<float>(c.height));
    }
}

TEST(UtilsScreen, OrientationFollowsTheCurrentSize) {
    farmtest::TestWorld w;
    // A square is neither portrait nor landscape here, although GetScreenType classes it as
    // PortraitTablet.
    engine::Screen::SetSize(1000, 1000);
    EXPECT_FALSE(Utils::IsPortrait());
    EXPECT_FALSE(Utils::IsLandscape());
    engine::Screen::SetSize(800, 1200);
    EXPECT_TRUE(Utils::IsPortrait());
    EXPECT_FALSE(Utils::IsLandscape());
    engine::Screen::SetSize(1200, 800);
    EXPECT_FALSE(Utils::IsPortrait());
    EXPECT_TRUE(Utils::IsLandscape());
}

TEST(UtilsPlatform, FlagsFollowTheRunningPlatform) {
    struct Case {
        engine::RuntimePlatform platform;
        bool android, ios, editor;
    };
    for (const Case c : {Case{engine::RuntimePlatform::Android, true, false, false},
                         Case{engine::RuntimePlatform::IPhonePlayer, false, true, false},
                         Case{engine::RuntimePlatform::LinuxEditor, false, false, true}}) {
        engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(Utils::IsAndroid(), c.android);
        EXPECT_EQ(Utils::IsIOS(), c.ios);
        EXPECT_EQ(Utils::IsEditor(), c.editor);
    }
    // The loop ends on LinuxEditor and the setting is static, so Android is put back for the tests
    // that follow in the same process.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
}

}  // namespace
