/*
 * Launches the built game as a separate process five times and judges each play only by the JSON
 * lines it leaves in a trace file. Play puts the command together, waits for the process to end
 * and parses the trace; Of, Count and Heard then pick out the events the test checks. The data
 * folder outlives a single launch and goes only in TearDown, so what one play stores is there for
 * the next. FARM_BINARY_DIR has to name the build folder, or the test stops in SetUp.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/services/Json.h"

namespace fs = std::filesystem;

namespace cropstest {
namespace {

// The program itself, headless, playing the Crops game with its built-in player: runs one after
// another share a data folder, as plays on one device do.
class CropsRun : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* binary = std::getenv("FARM_BINARY_DIR");
        ASSERT_NE(binary, nullptr);
        program = fs::path(binary) / "src" / "app" / "farm";
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("farm-crops-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::vector<engine::Json> Play(int seed, const std::string& screen) {
        const fs::path trace = folder / "trace.jsonl";
        // The order of the redirections matters: "2>&1" comes after "> out.txt", so errors and
        // normal output both land in that file.
        const std::string command =
            program.string() + " --headless --mute --fixed-dt --scene Crops --autoplay" +
            " --seconds 120 --seed " + std::to_string(seed) + " --screen " + screen + " --trace " +
            trace.string() + " --data-dir " + (folder / "data").string() + " > " +
            (folder / "out.txt").string() + " 2>&1";
        // std::system returns only when the program has ended, so the trace is complete when it is
        // read below. A bad exit code fails the test, but the events are still collected and
        // returned.
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::vector<engine::Json> events;
        std::ifstream in(trace);
        // A line that does not parse is dropped without a failure, so a damaged or absent trace
        // shows up as events the caller does not find.
        for (std::string line; std::getline(in, line);)
            if (auto event = engine::Json::Parse(line)) events.push_back(*event);
        return events;
    }

    fs::path program;
    fs::path folder;
};

std::vector<engine::Json> Of(const std::vector<engine::Json>& events, const std::string& ev) {
    std::vector<engine::Json> out;
    for (const auto& e : events)
        if (e["ev"].AsString("") == ev) out.push_back(e);
    return out;
}

// Counts started clips only, adding each comparison as 0 or 1; names of "sound_event" entries are
// not looked at, unlike in Heard.
size_t Count(const std::vector<engine::Json>& events, const std::string& clip) {
    size_t count = 0;
    for (const auto& e : Of(events, "sound")) count += e["clip"].AsString("") == clip;
    return count;
}

// Clip names and sound event names share one set, so a name the test asks for may come from either
// kind of event.
std::set<std::string> Heard(const std::vector<engine::Json>& events) {
    std::set<std::string> heard;
    for (const auto& e : Of(events, "sound")) heard.insert(e["clip"].AsString(""));
    for (const auto& e : Of(events, "sound_event")) heard.insert(e["name"].AsString(""));
    return heard;
}

// Field, tractor and game over for each play, every play another theme, at several screen shapes,
// with the sounds of every stage and a clean log.
TEST_F(CropsRun, FivePlaysOnOneDeviceGoThroughBothScenesWithFiveThemes) {
    const char* screens[] = {"1920x1080", "1024x768", "2400x1080", "1080x2400", "1920x1080"};
    std::set<int> storedThemes;
    size_t rakePresses = 0, misses = 0;
    for (int play = 0; play < 5; ++play) {
        SCOPED_TRACE(screens[play]);
        const std::vector<engine::Json> events = Play(play + 1, screens[play]);
        std::vector<std::string> scenes;
        for (const auto& e : Of(events, "scene_loaded")) scenes.push_back(e["name"].AsString(""));
        // The whole list is compared, so a scene loaded twice or out of order fails as well as one
        // left out.
        EXPECT_EQ(scenes, (std::vector<std::string>{"Crops", "CropsTractor", "GameOver"}));
        std::vector<int64_t> stars;
        for (const auto& e : Of(events, "star")) stars.push_back(e["progress"].AsInt());
        EXPECT_EQ(stars, (std::vector<int64_t>{1, 2, 3}));
        for (const auto& e : Of(events, "log")) EXPECT_EQ(e["level"].AsString(""), "info") << e.Dump();
        const std::set<std::string> heard = Heard(events);
        for (const char* sound :
             {"Rake", "Sowing", "Watering Loop Dry", "Night Time Loop", "Wood Box Show", "Put Fruit In Box",
              "Pick", "Tractor Starts_Pulls Away Long", "FixAssembleSuccessful"})
            EXPECT_TRUE(heard.contains(sound)) << sound;
        // Three boxes of two, each shown once; the trailer's three places.
        EXPECT_EQ(Count(events, "Put Fruit In Box"), 6u);
        EXPECT_EQ(Count(events, "Wood Box Show"), 3u);
        for (const auto& e : Of(events, "pointer"))
            rakePresses += e["type"].AsString("") == "down" && e["target"].AsString("") == "Rake";
        // A miss leaves one of two marks: the NegativeFeedback sound event here, or the "Fix
        // Unsuccessful" clip added below.
        for (const auto& e : Of(events, "sound_event"))
            misses += e["name"].AsString("") == "NegativeFeedback";
        misses += Count(events, "Fix Unsuccessful");
        for (const auto& e : Of(events, "pref"))
            if (e["key"].AsString("") == "CropsTheme")
                storedThemes.insert(static_cast<int>(e["value"].AsInt()));
    }
    // The set needs all five values, which works only if the plays do not settle on the same few
    // themes.
    EXPECT_EQ(storedThemes, (std::set<int>{0, 1, 2, 3, 4}));
    // The rake is rubbed in several passes, and a crop or the trailer is missed now and then.
    EXPECT_GT(rakePresses, 10u);
    // Both totals run over all five plays, so a single play without a miss is fine.
    EXPECT_GT(misses, 0u);
}

}  // namespace
}  // namespace cropstest
