/*
 * Checks how full screen and window size are chosen from the command line and from what was
 * remembered. The single test is one sequence over one store: each step relies on what the steps
 * before it left there, so their order matters.
 */
#include <gtest/gtest.h>

#include "WindowMemory.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/PrefsStore.h"

namespace app {
namespace {

class WindowMemoryTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::PlayerPrefs::Use(&store_); }
    // Detaches the store before it is destroyed along with the fixture.
    void TearDown() override { engine::PlayerPrefs::Use(nullptr); }

    // An empty fullScreen means that the command line did not mention it; the size is filled in
    // only when screenGiven is set.
    static Options Said(std::optional<bool> fullScreen, bool screenGiven = false) {
        Options options;
        options.fullScreen = fullScreen;
        options.screenGiven = screenGiven;
        if (screenGiven) {
            options.screenWidth = 640;
            options.screenHeight = 480;
        }
        return options;
    }

    engine::PrefsStore store_;
};

TEST_F(WindowMemoryTest, TheCommandLineIsRememberedAndTheLastStateComesBack) {
    WindowMemory::Choice choice = WindowMemory::Choose(Said(std::nullopt));
    EXPECT_FALSE(choice.fullScreen) << "a first start opens a window";
    EXPECT_EQ(choice.width, 1920);

    EXPECT_TRUE(WindowMemory::Choose(Said(true)).fullScreen);
    // Choose also stores what the command line said, so this call without an option still gets
    // full screen.
    EXPECT_TRUE(WindowMemory::Choose(Said(std::nullopt)).fullScreen) << "remembered from the command line";

    // Left with F11 back in a window of another size.
    WindowMemory::Remember({false, {1024, 700}});
    choice = WindowMemory::Choose(Said(std::nullopt));
    EXPECT_FALSE(choice.fullScreen);
    EXPECT_EQ(choice.width, 1024);
    EXPECT_EQ(choice.height, 700);

    // Left in full screen that it never left: the window's old size stays.
    WindowMemory::Remember({true, {0, 0}});
    choice = WindowMemory::Choose(Said(std::nullopt));
    EXPECT_TRUE(choice.fullScreen);
    EXPECT_EQ(choice.width, 1024);

    choice = WindowMemory::Choose(Said(false, true));
    EXPECT_FALSE(choice.fullScreen);
    EXPECT_EQ(choice.width, 640) << "--screen wins over the remembered size";
}

}  // namespace
}  // namespace app
