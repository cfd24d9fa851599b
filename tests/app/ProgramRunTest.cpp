/*
 * Runs the real program and judges it from outside: by exit status, screenshots, console text and
 * the event trace. The game tests follow one path: Run writes trace.jsonl, Trace parses it, and
 * the events are sorted by their "ev" member and compared with what a game must produce. Runs
 * inside one test share the data folder, so tests that need a first start delete it beforehand.
 * Counters declared before a seed loop sum over all its seeds.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "engine/render/PngCodec.h"
#include "engine/services/Json.h"

namespace {

// A scene of the run that is none of the shell's own: one of the games.
bool IsGameScene(const std::string& name) {
    // Any name not listed counts as a game, so a new shell scene has to be added here, or the
    // autoplay test will expect three stars from it.
    static const std::set<std::string> shell = {"Start", "CompanySplash", "Home", "GameSelection",
                                                "GameOver"};
    return !shell.contains(name);
}

// A scene that goes on with the game before it, stars included.
bool IsFollowUpScene(const std::string& name) {
    // The autoplay test skips these loads, so stars earned here are added to the game that led to
    // them.
    return name == "CropsTractor" || name == "EndGameCoop";
}

TEST_F(ProgramRun, DrawsTheDemoSceneHeadlessAndTracesTheRun) {
    const fs::path shot = folder / "out.png";
    const fs::path early = folder / "early.png";
    ASSERT_EQ(Run("--headless --fixed-dt --scene Playground --frames 30 --screen 960x540 --screenshot " +
                  shot.string() + " --screenshot " + early.string() + "@0.25 --trace " +
                  (folder / "trace.jsonl").string()),
              0);
    for (const fs::path& file : {shot, early}) {
        const auto image = engine::PngCodec::LoadPng(file.string());
        ASSERT_TRUE(image) << file;
        EXPECT_EQ(image->Width(), 960);
        EXPECT_EQ(image->Height(), 540);
    }
    const auto events = Trace();
    ASSERT_FALSE(events.empty());
    const auto loads = Of(events, "scene_loaded");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads.front()["name"].AsString(""), "Playground");
    // The trace lists the shots in the order they were taken, not in the order of the options: the
    // one at 0.25 s comes first although it was given second.
    const auto shots = Of(events, "screenshot");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0]["frame"].AsInt(0), 15);  // 0.25 s at 60 frames a second
    EXPECT_EQ(shots[1]["file"].AsString(""), shot.string());
    for (const auto& log : Of(events, "log")) EXPECT_NE(log["level"].AsString(""), "error") << log.Dump();
}

// The command of a right-to-left check, as written: a headless run asked only for a picture ends by
// itself once the screen has settled, and the home screen's corner buttons have swapped sides.
TEST_F(ProgramRun, AHomeScreenInARightToLeftLanguageIsMirroredAndTheRunEndsByItself) {
    struct Corners {
        engine::Rgba8 left, right;
    };
    std::map<std::string, Corners> seen;
    // The language is the first two characters and the region starts at the fourth, so "he IL"
    // becomes --lang he --region IL.
    for (const char* language : {"en US", "he IL", "ar AE"}) {
        const std::string lang = std::string(language).substr(0, 2), region = std::string(language).substr(3);
        const fs::path shot = folder / (lang + ".png");
        fs::remove_all(folder / "data");  // a first run each: the language comes from the device
        ASSERT_EQ(Run("--headless --fixed-dt --lang " + lang + " --region " + region +
                      " --scene Home --screen 640x360 " + "--screenshot " + shot.string()),
                  0)
            << lang;
        const auto image = engine::PngCodec::LoadPng(shot.string());
        ASSERT_TRUE(image) << lang;
        // The rims of the second corner buttons from each edge (languages, rate us), whose middles
        // are 96 + 144 of 945 reference units in from the sides and 96 from the top; the outermost
        // right one, more games, waits out of sight for its catalogue.
        const int inset = static_cast<int>(96.0 * 360 / 945);
        const int across = static_cast<int>((96.0 + 144.0) * 360 / 945);
        const int rim = 17;
        seen[lang] = {image->At(across, inset + rim), image->At(640 - 1 - across, inset + rim)};
    }
    // Adds up the differences in red, green and blue and ignores alpha: 10 in each channel makes
    // 30 and counts as near, 15 in each makes 45 and does not.
    const auto near = [](engine::Rgba8 a, engine::Rgba8 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40;
    };
    // Guards the comparisons below: if both corners had like colours, an unmirrored screen would
    // pass them too.
    ASSERT_FALSE(near(seen["en"].left, seen["en"].right)) << "the two corners should differ";
    for (const char* rtl : {"he", "ar"}) {
        EXPECT_TRUE(near(seen[rtl].left, seen["en"].right)) << rtl;
        EXPECT_TRUE(near(seen[rtl].right, seen["en"].left)) << rtl;
    }
}

// The whole app under the built-in player, read back from the trace: the scene chain, three stars
// a game, the counters it keeps, and a clean log.
TEST_F(ProgramRun, AutoplayGoesRoundTheWholeAppAndCountsItsGames) {
    // Collected over all seeds, so the last check asks only that the three runs together reach two
    // different games.
    std::set<std::string> gamesPlayed;
    for (const int seed : {1, 2, 3}) {
        // Each seed starts from empty preferences. Otherwise the counters of the run before would
        // carry on and the launch count of 1 would fail.
        fs::remove_all(folder / "data");
        ASSERT_EQ(Run("--headless --autoplay --fixed-dt --seed " + std::to_string(seed) +
                      " --seconds 240 --trace " + (folder / "trace.jsonl").string()),
                  0);
        const auto events = Trace();
        std::vector<std::string> chain;
        std::vector<int> starsPerGame;
        int gameOvers = 0;
        int selectionVisits = 0;
        double lastSelectionAt = 0;
        std::vector<int> focusIndices;
        // Later writes replace earlier ones, so after the loop the map holds the last traced value
        // of each preference.
        std::map<std::string, engine::Json> lastPref;
        // The frames in which Home loaded after a game, and in which the home music began.
        std::vector<int64_t> homeAfterGame, homeMusic;
        for (const auto& e : events) {
            const std::string ev = e["ev"].AsString("");
            if (ev == "scene_loaded") {
                const std::string name = e["name"].AsString("");
                // Leaving before the push keeps follow-up scenes out of the chain, so GameOver
                // stands right after its game there.
                if (IsFollowUpScene(name)) continue;
                // Looks at the chain before this load is added, so back() is still the scene
                // before Home. The first Home, which follows CompanySplash, is not counted.
                if (name == "Home" && !chain.empty() && chain.back() == "GameOver")
                    homeAfterGame.push_back(e["frame"].AsInt());
                chain.push_back(name);
                if (IsGameScene(name)) {
                    starsPerGame.push_back(0);
                    gamesPlayed.insert(name);
                }
                if (name == "GameOver") ++gameOvers;
                if (name == "GameSelection") {
                    ++selectionVisits;
                    lastSelectionAt = e["t"].AsDouble(0);
                }
            } else if (ev == "star" && !starsPerGame.empty()) {
                // Credits the game loaded last. A star before the first game has no entry to go to
                // and is passed over.
                ++starsPerGame.back();
            } else if (ev == "sound" && e["clip"].AsString("") == "Farm Main Screen Music") {
                homeMusic.push_back(e["frame"].AsInt());
            } else if (ev == "pref") {
                lastPref[e["key"].AsString("")] = e["value"];
                // Every write of this key is kept, not just the last, because each visit to the
                // selection is checked below.
                if (e["key"].AsString("") == "SelectSceneButtonIndexToFocusOn")
                    focusIndices.push_back(e["value"].AsInt(-1));
            } else if (ev == "log") {
                EXPECT_EQ(e["level"].AsString(""), "info")
                    << "seed " << seed << ": " << e["text"].AsString("");
            }
        }
        // This has to stop the test, since chain[4] and the range of seven below would otherwise
        // read past the end.
        ASSERT_GE(chain.size(), 7u) << "seed " << seed;
        EXPECT_TRUE(IsGameScene(chain[4])) << "seed " << seed << ": " << chain[4];
        // The game may differ from seed to seed, so its name is replaced before the chain is
        // compared with the fixed round.
        chain[4] = "a game";
        const std::vector<std::string> firstRound = {"Start",  "CompanySplash", "Home", "GameSelection",
                                                     "a game", "GameOver",      "Home"};
        EXPECT_EQ(std::vector<std::string>(chain.begin(), chain.begin() + 7), firstRound) << "seed " << seed;
        ASSERT_GE(gameOvers, 2) << "seed " << seed;
        // Every finished game earned its three stars; the last one may still be running.
        ASSERT_GE(static_cast<int>(starsPerGame.size()), gameOvers) << "seed " << seed;
        // Only finished games are held to three stars: with four begun and three finished, entries
        // 0 to 2 are checked and entry 3 is left alone.
        for (int game = 0; game < gameOvers; ++game) EXPECT_EQ(starsPerGame[game], 3) << "seed " << seed;
        // After every game the home music plays from Home's first frame on.
        ASSERT_FALSE(homeAfterGame.empty()) << "seed " << seed;
        for (const int64_t frame : homeAfterGame) {
            // The music has to start exactly one frame after the load is traced: a Home loaded in
            // frame 500 needs a music event in frame 501.
            EXPECT_NE(std::find(homeMusic.begin(), homeMusic.end(), frame + 1), homeMusic.end())
                << "Home loaded in frame " << frame << ", seed " << seed;
        }
        EXPECT_EQ(lastPref["rilocore_app_launch"].AsInt(0), 1) << "seed " << seed;
        // Both counters rise once for each finished game, so they must equal the number of
        // GameOver loads.
        EXPECT_EQ(lastPref["rilocore_finish_game"].AsInt(0), gameOvers) << "seed " << seed;
        EXPECT_EQ(lastPref["sessions played"].AsInt(0), gameOvers) << "seed " << seed;
        // A visit begun in the run's last second ends the run before it writes its card.
        const int unfinishedVisit = lastSelectionAt > 239 ? 1 : 0;
        ASSERT_EQ(static_cast<int>(focusIndices.size()), selectionVisits - unfinishedVisit)
            << "seed " << seed;
        for (size_t visit = 0; visit < focusIndices.size(); ++visit) {
            // The index goes up by one with each visit and wraps at nine: visit 0 writes 1, visit
            // 7 writes 8 and visit 8 writes 0.
            EXPECT_EQ(focusIndices[visit], static_cast<int>(visit + 1) % 9) << "seed " << seed;
        }
    }
    // The player picks among every game that is built.
    EXPECT_GT(gamesPlayed.size(), 1u);
}

// The data folder stays between the seeds, so later runs start with the preferences of the earlier
// ones. The trace path is the same each time, and the count of three relies on each run starting
// that file afresh.
TEST_F(ProgramRun, APuzzleAloneReachesItsThreeStarsForEverySeed) {
    for (const int seed : {1, 4, 9, 16}) {
        ASSERT_EQ(Run("--headless --scene Puzzle --autoplay --fixed-dt --seed " + std::to_string(seed) +
                      " --seconds 90 --trace " + (folder / "trace.jsonl").string()),
                  0);
        const auto events = Trace();
        EXPECT_EQ(Of(events, "star").size(), 3u) << "seed " << seed;
        // Any level but info fails, warnings included, which is stricter than the demo scene's
        // check for errors.
        for (const auto& log : Of(events, "log")) {
            EXPECT_EQ(log["level"].AsString(""), "info")
                << "seed " << seed << ": " << log["text"].AsString("");
        }
    }
}

// Through the real input path, with the game's sounds: hammers that overlap knock on channels of
// their own.
TEST_F(ProgramRun, AFixHouseAloneReachesItsThreeStarsForEverySeed) {
    // Counts overlapping pairs over all runs, so that the last check proves the channel rule was
    // put to the test at least once.
    size_t overlaps = 0;
    for (const int seed : {1, 5, 11}) {
        ASSERT_EQ(Run("--headless --scene FixHouse --autoplay --fixed-dt --seed " + std::to_string(seed) +
                      " --seconds 60 --trace " + (folder / "trace.jsonl").string()),
                  0);
        const auto events = Trace();
        EXPECT_EQ(Of(events, "star").size(), 3u) << "seed " << seed;
        bool gameOver = false;
        // One load of GameOver anywhere in the run is enough, in whatever mode.
        for (const auto& e : Of(events, "scene_loaded")) gameOver |= e["name"].AsString("") == "GameOver";
        EXPECT_TRUE(gameOver) << "seed " << seed;
        for (const auto& log : Of(events, "log")) {
            EXPECT_EQ(log["level"].AsString(""), "info")
                << "seed " << seed << ": " << log["text"].AsString("");
        }
        std::vector<std::pair<double, int64_t>> hammers;  // time, channel
        size_t fits = 0;
        for (const auto& e : Of(events, "sound")) {
            if (e["clip"].AsString("") == "Building") {
                EXPECT_NEAR(e["pitch"].AsDouble(), 0.7, 1e-6);
                hammers.emplace_back(e["t"].AsDouble(), e["channel"].AsInt());
            }
        }
        // Each comparison adds 1 or 0, so this counts the matching events. Nine fits go with nine
        // hammer sounds.
        for (const auto& e : Of(events, "sound_event"))
            fits += e["name"].AsString("") == "FixAssembleSuccessful";
        EXPECT_EQ(hammers.size(), 9u) << "seed " << seed;
        EXPECT_EQ(fits, 9u) << "seed " << seed;
        for (size_t i = 1; i < hammers.size(); ++i) {
            // Hammers that start 1.88 seconds or more apart may share a channel. Starts at 10.0
            // and 11.5 are closer than that and must differ, while 10.0 and 12.0 are skipped. Only
            // neighbours in the trace are compared.
            if (hammers[i].first - hammers[i - 1].first >= 1.88) continue;
            ++overlaps;
            EXPECT_NE(hammers[i].second, hammers[i - 1].second) << "seed " << seed;
        }
    }
    EXPECT_GT(overlaps, 0u);
}

// Match tools ends on the game-over scene over the game, with the sounds of its tools.
TEST_F(ProgramRun, AMatchToolsAloneHangsItsThreeWallsForEverySeed) {
    // Summed over the three seeds, so the 36 successful hangs below average 12 a run.
    std::map<std::string, int> clips;
    for (const int seed : {1, 6, 12}) {
        ASSERT_EQ(Run("--headless --scene MatchTools --autoplay --fixed-dt --seed " + std::to_string(seed) +
                      " --seconds 60 --trace " + (folder / "trace.jsonl").string()),
                  0);
        const auto events = Trace();
        EXPECT_EQ(Of(events, "star").size(), 3u) << "seed " << seed;
        std::vector<std::string> loads;
        // The plus sign marks an additive load, so the exact list also checks that GameOver was
        // laid over the game and did not replace it.
        for (const auto& e : Of(events, "scene_loaded"))
            loads.push_back(e["name"].AsString("") + (e["mode"].AsString("") == "additive" ? "+" : ""));
        EXPECT_EQ(loads, (std::vector<std::string>{"MatchTools", "GameOver+"})) << "seed " << seed;
        for (const auto& log : Of(events, "log")) {
            EXPECT_EQ(log["level"].AsString(""), "info")
                << "seed " << seed << ": " << log["text"].AsString("");
        }
        for (const auto& e : Of(events, "sound")) ++clips[e["clip"].AsString("")];
    }
    EXPECT_EQ(clips["Hang Tool Success"], 36);
    // A lower bound, not an exact count, because picks that end in a wrong hang come on top of the
    // successful ones.
    EXPECT_GE(clips["Pick Up Tool"], 36);
    EXPECT_GT(clips["Hang Tool Wrong"], 0);
    // A clip that was never heard reads as 0, because operator[] adds the missing key with that
    // value.
    EXPECT_EQ(clips["Farm Gameplay BG"], 0) << "music, no ambience";
}

// Pass bridge hands over to the co-op scene, which earns the third star; the troop's walking loop
// plays on channel 1 while it walks, a tapped chick jumps for joy, and the tools make their sounds.
TEST_F(ProgramRun, APassBridgeAloneGoesOnIntoTheCoopEndingForEverySeed) {
    // Summed over all seeds, as a single run is not required to find a chick.
    size_t chicksFound = 0;
    for (const int seed : {2, 7, 13}) {
        ASSERT_EQ(Run("--headless --scene PassBridge --autoplay --fixed-dt --seed " + std::to_string(seed) +
                      " --seconds 120 --trace " + (folder / "trace.jsonl").string()),
                  0);
        const auto events = Trace();
        std::vector<std::string> loads;
        std::map<std::string, int> starsIn;
        std::string scene;
        int walking = 0, walkingStops = 0;
        std::map<std::string, int> tools;
        for (const auto& e : events) {
            const std::string ev = e["ev"].AsString("");
            if (ev == "scene_loaded") {
                loads.push_back(e["name"].AsString("") + (e["mode"].AsString("") == "additive" ? "+" : ""));
                // Only a single load changes the current scene. With GameOver laid over
                // EndGameCoop, a star would still count for EndGameCoop.
                if (e["mode"].AsString("") == "single") scene = e["name"].AsString("");
            } else if (ev == "star") {
                ++starsIn[scene];
            } else if (ev == "sound" && e["channel"].AsInt() == 1 &&
                       e["clip"].AsString("") == "Hide and Seek BG ADD Layer") {
                EXPECT_TRUE(e["loop"].AsBool()) << "seed " << seed;
                ++walking;
            } else if (ev == "sound_stop" && e["channel"].AsInt() == 1) {
                ++walkingStops;
            } else if (ev == "sound_event") {
                chicksFound += e["name"].AsString("") == "ChickFound";
                // Event names and clip names share this map, so the one list of sounds below can
                // be checked without telling the two kinds apart.
                ++tools[e["name"].AsString("")];
            } else if (ev == "sound") {
                ++tools[e["clip"].AsString("")];
            } else if (ev == "log") {
                EXPECT_EQ(e["level"].AsString(""), "info")
                    << "seed " << seed << ": " << e["text"].AsString("");
            }
        }
        EXPECT_EQ(loads, (std::vector<std::string>{"PassBridge", "EndGameCoop", "GameOver+"}))
            << "seed " << seed;
        EXPECT_EQ(starsIn["PassBridge"], 2) << "seed " << seed;
        EXPECT_EQ(starsIn["EndGameCoop"], 1) << "seed " << seed;
        EXPECT_GE(walking, 4) << "seed " << seed;  // walk-in, the first two crossings, the co-op troop
        // The last loop may still be playing when the trace ends, so four starts need only three
        // stops.
        EXPECT_GE(walkingStops, walking - 1) << "seed " << seed;
        for (const char* sound :
             {"StickShovelInGround", "RemoveGround", "Hand Sawing Log Loop Slow", "Log Breaks", "Building"})
            EXPECT_GT(tools[sound], 0) << sound << ", seed " << seed;
    }
    EXPECT_GT(chicksFound, 0u);
}

// Climb shapes, like Pass bridge, goes on into the co-op ending with two stars of its own.
TEST_F(ProgramRun, AClimbShapesAloneGoesOnIntoTheCoopEndingForEverySeed) {
    // Counts only what is heard while ClimbShapes is the current scene, so the co-op ending cannot
    // add to the totals. They run over three seeds: 36 successes average 12 a run.
    std::map<std::string, int> sounds;
    for (const int seed : {3, 8, 14}) {
        ASSERT_EQ(Run("--headless --scene ClimbShapes --autoplay --fixed-dt --seed " + std::to_string(seed) +
                      " --seconds 150 --trace " + (folder / "trace.jsonl").string()),
                  0);
        const auto events = Trace();
        std::vector<std::string> loads;
        std::map<std::string, int> starsIn;
        std::string scene;
        for (const auto& e : events) {
            const std::string ev = e["ev"].AsString("");
            if (ev == "scene_loaded") {
                loads.push_back(e["name"].AsString("") + (e["mode"].AsString("") == "additive" ? "+" : ""));
                if (e["mode"].AsString("") == "single") scene = e["name"].AsString("");
            } else if (ev == "star") {
                ++starsIn[scene];
            } else if (ev == "sound" && scene == "ClimbShapes") {
                ++sounds[e["clip"].AsString("")];
            } else if (ev == "sound_event" && scene == "ClimbShapes") {
                ++sounds[e["name"].AsString("")];
            } else if (ev == "log") {
                EXPECT_EQ(e["level"].AsString(""), "info")
                    << "seed " << seed << ": " << e["text"].AsString("");
            }
        }
        EXPECT_EQ(loads, (std::vector<std::string>{"ClimbShapes", "EndGameCoop", "GameOver+"}))
            << "seed " << seed;
        // Stars are kept per scene, so a third star given before the hand-over fails here although
        // the total would still be three.
        EXPECT_EQ(starsIn["ClimbShapes"], 2) << "seed " << seed;
        EXPECT_EQ(starsIn["EndGameCoop"], 1) << "seed " << seed;
    }
    EXPECT_EQ(sounds["HaySuccessNoChick"], 36);
    EXPECT_GE(sounds["Pick Up Hay Piece From Bubble"], 36);
    EXPECT_GT(sounds["HayNoSuccess"], 0);
    EXPECT_GT(sounds["Hide and Seek BG ADD Layer"], 0) << "the chicks' patter while they climb";
}

// With no game before it, the ending has only its own star to give, so one is expected and not
// three.
TEST_F(ProgramRun, TheCoopEndingAloneHasADefaultTroopAndEndsOnTheGameOverScene) {
    ASSERT_EQ(Run("--headless --scene EndGameCoop --autoplay --fixed-dt --seed 5 --seconds 120 --trace " +
                  (folder / "trace.jsonl").string()),
              0);
    const auto events = Trace();
    EXPECT_EQ(Of(events, "star").size(), 1u);
    bool gameOver = false;
    for (const auto& e : Of(events, "scene_loaded")) gameOver |= e["name"].AsString("") == "GameOver";
    EXPECT_TRUE(gameOver);
    for (const auto& log : Of(events, "log"))
        EXPECT_EQ(log["level"].AsString(""), "info") << log["text"].AsString("");
}

// The farmer and the splash speak the language the game shows, where the library has it.
TEST_F(ProgramRun, TheVoiceLinesSpeakTheChosenLanguage) {
    // An empty folder means that the lines come from the base folder: nl expects "Sound/" and the
    // clip name, where he expects "Sound/he/" and the clip name.
    const struct {
        const char* lang;
        const char* region;
        const char* folder;  // where every voice line comes from
    } cases[] = {{"he", "IL", "he/"}, {"de", "DE", "de/"}, {"nl", "NL", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        fs::remove_all(folder / "data");
        ASSERT_EQ(Run(std::string("--headless --autoplay --fixed-dt --seed 3 --seconds 60 --lang ") + c.lang +
                      " --region " + c.region + " --trace " + (folder / "trace.jsonl").string()),
                  0);
        int lines = 0;
        for (const auto& sound : Of(Trace(), "sound")) {
            const std::string clip = sound["clip"].AsString("");
            // Searching with rfind at position 0 can only match at the start, so each call tests
            // for a prefix. The match is case-sensitive, hence both spellings of the second name.
            if (clip.rfind("RILO_Voice", 0) != 0 && clip.rfind("johnny", 0) != 0 &&
                clip.rfind("Johnny", 0) != 0)
                continue;
            ++lines;
            // This one clip has another root: in German its path is
            // RiloCore/Sound/de/RILO_Voice_8.
            const std::string shared = clip == "RILO_Voice_8" ? "RiloCore/Sound/" : "Sound/";
            EXPECT_EQ(sound["file"].AsString(""), shared + c.folder + clip);
        }
        // Without a minimum, a run with no voice lines at all would pass, since the path check
        // would never be reached.
        EXPECT_GE(lines, 3) << "the splash, the greeting and a cheer";
    }
}

// The parents' switches are remembered in the data folder: a later run keeps them.
TEST_F(ProgramRun, TheParentsSwitchesHoldInTheNextRun) {
    fs::create_directories(folder / "data");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program starts.
    std::ofstream(folder / "data" / "prefs.json") << R"({"farm_music_on": 0, "farm_kiosk_mode": 1})";
    ASSERT_EQ(Run("--headless --autoplay --fixed-dt --seed 3 --seconds 120 --trace " +
                  (folder / "trace.jsonl").string()),
              0);
    const auto events = Trace();
    int effects = 0;
    for (const auto& sound : Of(events, "sound")) {
        // With farm_music_on at 0 nothing may play on channel 100. The count of the other sounds
        // rules out a run that is silent altogether.
        EXPECT_NE(sound["channel"].AsInt(), 100) << sound["clip"].AsString("");
        ++effects;
    }
    EXPECT_GT(effects, 10) << "the sounds switch stayed on";
    std::vector<std::string> results;
    // With farm_kiosk_mode at 1 each traced request has to end in "gate". The list must not be
    // empty, or the loop over it would check nothing.
    for (const auto& request : Of(events, "quit_request")) results.push_back(request["result"].AsString(""));
    ASSERT_FALSE(results.empty()) << "the player asks to leave in kiosk mode";
    for (const auto& result : results) EXPECT_EQ(result, "gate");
    for (const auto& log : Of(events, "log"))
        EXPECT_EQ(log["level"].AsString(""), "info") << log["text"].AsString("");
}

TEST_F(ProgramRun, RefusesAnUnknownSceneAndBadOptions) {
    EXPECT_NE(Run("--headless --scene NoSuchScene --frames 1"), 0);
    EXPECT_NE(Run("--frames soon"), 0);
    // Each run overwrites the file, so this is the output of the second run only, and the hint at
    // --help belongs to the bad --frames value.
    std::ifstream out(folder / "out.txt");
    const std::string text((std::istreambuf_iterator<char>(out)), {});
    EXPECT_NE(text.find("--help"), std::string::npos);
}

// A trace and a screenshot follow one rule: missing folders are made, an unwritable place stops
// the program before it starts, with status 1.
TEST_F(ProgramRun, OutputsMakeTheirFoldersAndAnUnwritablePlaceStopsTheRun) {
    // No folder can be made below a plain file, which gives an unwritable place whatever rights
    // the user has.
    std::ofstream(folder / "plain") << "a file, not a folder";
    for (const std::string option : {"--screenshot", "--trace"}) {
        SCOPED_TRACE(option);
        // The two dashes are cut off, so --trace writes to not/yet/trace.out.
        const fs::path made = folder / "not" / "yet" / (option.substr(2) + ".out");
        EXPECT_EQ(Run("--headless --fixed-dt --scene Playground --frames 2 --screen 320x180 " + option + " " +
                      made.string()),
                  0);
        EXPECT_TRUE(fs::is_regular_file(made));
        const int status = Run("--headless --fixed-dt --scene Playground --frames 2 --screen 320x180 " +
                               option + " " + (folder / "plain" / "x.out").string());
        // WIFEXITED rules out an end by signal before the exit code is taken from the raw status.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        std::ifstream out(folder / "out.txt");
        const std::string text((std::istreambuf_iterator<char>(out)), {});
        EXPECT_NE(text.find("cannot"), std::string::npos) << text;
        // With no scene load in the output, the stop came before the scene was reached.
        EXPECT_EQ(text.find("scene_loaded"), std::string::npos);
    }
}

TEST_F(ProgramRun, NumbersThatAreNotFiniteAreRefusedLikeOtherBadValues) {
    // In "a.png@nan" the bad number is the time after the @ sign, so that suffix is checked like
    // an option's own value.
    for (const char* arguments :
         {"--seconds nan", "--seconds inf", "--screenshot a.png@nan", "--frames soon"}) {
        const int status = Run(std::string("--headless ") + arguments);
        // Bad values give status 2, which sets them apart from the 1 of an unwritable output.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << arguments;
        std::ifstream out(folder / "out.txt");
        const std::string text((std::istreambuf_iterator<char>(out)), {});
        EXPECT_NE(text.find("can't take the value"), std::string::npos) << arguments << ": " << text;
    }
}

TEST_F(ProgramRun, SaysSoWhenThereIsNoDisplay) {
    // Written out here because Run puts the program first and leaves no room for env in front of
    // it. Without --headless the program needs a display, so it has to fail and name the option
    // that does without one.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= " + program.string() +
                                " --frames 1 --data-dir " + (folder / "data").string() + " > " +
                                (folder / "out.txt").string() + " 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
    std::ifstream out(folder / "out.txt");
    const std::string text((std::istreambuf_iterator<char>(out)), {});
    EXPECT_NE(text.find("--headless"), std::string::npos) << text;
}

}  // namespace
