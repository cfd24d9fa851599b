/*
 * Checks how command-line arguments become options, and how a list of screenshots is handed out
 * over time. Parsing gives either a set of options or an error text, and the tests cover both
 * sides: one long line with many options, pairs that override each other, and a table of arguments
 * to refuse. The last test moves a screenshot plan through time and then empties it.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"
#include "ScreenshotPlan.h"

namespace {

using app::ParseCommandLine;

TEST(CommandLine, TakesEveryOption) {
    // A value may be the next argument or follow an equals sign, as with --frames=30, and
    // --screenshot may be given more than once.
    const auto parsed = ParseCommandLine({"--headless",  "--scene",
                                          "Puzzle",      "--autoplay",
                                          "--seconds",   "90",
                                          "--frames=30", "--fixed-dt",
                                          "--seed",      "7",
                                          "--screen",    "1280x720",
                                          "--data-dir",  "/tmp/d",
                                          "--lang",      "he",
                                          "--region",    "IL",
                                          "--platform",  "ios",
                                          "--mute",      "--trace",
                                          "t.jsonl",     "--screenshot",
                                          "a.png",       "--screenshot",
                                          "b.png@1.5",   "--card-preview"});
    // Stops here if parsing failed, since the next line dereferences the options.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const app::Options& o = *parsed.options;
    EXPECT_TRUE(o.headless && o.autoplay && o.fixedDt && o.mute && o.cardPreview);
    EXPECT_EQ(o.scene, "Puzzle");
    EXPECT_DOUBLE_EQ(*o.seconds, 90);
    EXPECT_EQ(*o.frames, 30);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.screenWidth, 1280);
    EXPECT_EQ(o.screenHeight, 720);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.lang, "he");
    EXPECT_EQ(o.region, "IL");
    EXPECT_EQ(o.platform, "ios");
    EXPECT_EQ(o.traceFile, "t.jsonl");
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_FALSE(o.screenshots[0].atSeconds);
    EXPECT_EQ(o.screenshots[1].file, "b.png");
    EXPECT_DOUBLE_EQ(*o.screenshots[1].atSeconds, 1.5);
}

TEST(CommandLine, FullScreenOrWindowedTheLastOneSaidWins) {
    EXPECT_FALSE(ParseCommandLine({}).options->fullScreen) << "none: as last time";
    EXPECT_EQ(ParseCommandLine({"--fullscreen"}).options->fullScreen, true);
    EXPECT_EQ(ParseCommandLine({"--windowed"}).options->fullScreen, false);
    // The later argument replaces the earlier one, and giving both is no error.
    EXPECT_EQ(ParseCommandLine({"--windowed", "--fullscreen"}).options->fullScreen, true);
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    // Besides unknown names and missing values, the list holds a flag that is given a value, a
    // fraction where a whole number is needed, a size that is too small and a screenshot with a
    // time but no file name. The value nan needs its own check, because it compares false with
    // every number and so slips through a test such as x < 0. The numbers 1e999 and the long frame
    // count do not fit a double and a 64-bit integer.
    const std::vector<std::vector<std::string>> bad = {
        {"--nonsense"},
        {"--scene"},
        {"--seconds", "-1"},
        {"--seconds", "soon"},
        {"--frames", "2.5"},
        {"--screen", "big"},
        {"--screen", "10x10"},
        {"--platform", "windows"},
        {"--screenshot", "@3"},
        {"--seed", "-4"},
        {"--headless=yes"},
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--seconds", "-inf"},
        {"--seconds", "1e999"},
        {"--screenshot", "a.png@nan"},
        {"--screenshot", "a.png@inf"},
        {"--screenshot", "a.png@-1"},
        {"--frames", "99999999999999999999"},
    };
    for (const auto& args : bad) {
        const auto parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.options) << args.front();
        // A refusal has to come with a text, so that the user can be told what was wrong.
        EXPECT_FALSE(parsed.error.empty()) << args.front();
    }
}

TEST(CommandLine, HelpNamesEveryOption) {
    const std::string help = app::HelpText();
    // The names are written out by hand, so a new option is covered only once it is added here.
    for (const char* option : {"--headless", "--scene", "--autoplay", "--seconds", "--frames", "--fixed-dt",
                               "--seed", "--screen", "--data-dir", "--lang", "--region", "--platform",
                               "--mute", "--kiosk", "--card-preview", "--trace", "--screenshot", "--help"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

TEST(ScreenshotPlanTest, TimedShotsComeDueOnceAndTheRestAtTheEnd) {
    app::ScreenshotPlan plan({{"end.png", std::nullopt}, {"one.png", 1.0}, {"two.png", 2.0}});
    // DueBy only asks, while TakeDue hands the files out and removes them, which is why the call
    // at 1.5 finds nothing. A shot is due at exactly its time.
    EXPECT_FALSE(plan.DueBy(0.99));
    EXPECT_TRUE(plan.DueBy(1.0));
    EXPECT_EQ(plan.TakeDue(1.0), std::vector<std::string>{"one.png"});
    EXPECT_TRUE(plan.TakeDue(1.5).empty());
    // The shot for 2.0 was never reached, yet it is not lost: it comes out with the untimed one,
    // in the order in which they were given.
    EXPECT_EQ(plan.TakeRest(), (std::vector<std::string>{"end.png", "two.png"}));
    EXPECT_TRUE(plan.empty());
}

}  // namespace
