/*
 * Plays the program for 200 seconds against a local server and compares what the server received
 * with what the run's own trace says happened. The fixture writes the identity file, starts the
 * runs and derives the expected screen changes from the loaded scenes. One test demands an exact
 * account of the events; the others use bad answers, a platform without an identity and an address
 * where nothing listens, and check that games still reach their end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CloudTestServer.h"
#include "ProgramRun.h"
#include "engine/services/Json.h"

namespace {

using farmtest::CloudTestServer;
using Answer = CloudTestServer::Answer;

// The server and the identity file both get this value, so the server can check the signatures of
// the calls.
constexpr const char* PASSPHRASE = "a passphrase only the test knows";

// The game from its first scene under the built-in player, with the development identity and
// the cloud service of a test server.
class CloudRun : public ProgramRun {
  protected:
    void SetUp() override {
        // The base set-up comes first, because the identity file is written into its folder.
        ProgramRun::SetUp();
        devInfo = folder / "dev-info.json";
        std::ofstream(devInfo) << R"({"jwt_passphrase":")" << PASSPHRASE
                               << R"(","user_token":"user-1","device_token":"device-1"})";
    }

    // The fixed time step and the seed keep runs alike, and 200 seconds leave room for three
    // heartbeats and several games. The trace goes to the file that the checks below read through
    // Trace().
    int RunAgainst(const std::string& server, const std::string& platform = "editor") {
        return Run("--headless --autoplay --fixed-dt --seed 3 --seconds 200 --platform " + platform +
                   " --dev-info " + devInfo.string() + " --server " + server + " --trace " +
                   (folder / "trace.jsonl").string());
    }

    struct ScreenChange {
        // The screen that was opened comes first and the one it was opened from second, the same
        // order in which the received events are stored.
        std::pair<std::string, std::string> toFrom;
        double t;
    };
    // The changes of screen class along the run's scene chain, each with the class it left: Home,
    // the selection, and every game scene as game play; the others (splash, game over, overlays)
    // belong to none.
    std::vector<ScreenChange> ExpectedScreenChanges() const {
        const std::set<std::string> unmapped = {"Start", "CompanySplash", "GameOver", "Languages"};
        std::vector<ScreenChange> changes;
        // Starting from Home means that the first load of Home counts as no change.
        std::string current = "Home";
        for (const auto& e : Of(Trace(), "scene_loaded")) {
            const std::string name = e["name"].AsString();
            // Skipped scenes leave the current screen as it was. Home, GameSelection, Puzzle,
            // GameOver, Puzzle gives Selection from Home and GamePlay from Selection, and nothing
            // for the second Puzzle.
            if (unmapped.contains(name)) continue;
            const std::string screen = name == "Home"            ? "Home"
                                       : name == "GameSelection" ? "Selection"
                                                                 : "GamePlay";
            if (screen != current) changes.push_back({{screen, current}, e["t"].AsDouble()});
            current = screen;
        }
        return changes;
    }

    int SceneLoads(const std::string& name) const {
        int count = 0;
        for (const auto& e : Of(Trace(), "scene_loaded")) count += e["name"].AsString() == name;
        return count;
    }

    std::vector<std::string> LogLines(const std::string& level) const {
        std::vector<std::string> lines;
        for (const auto& e : Of(Trace(), "log")) {
            if (e["level"].AsString() == level) lines.push_back(e["text"].AsString());
        }
        return lines;
    }

    fs::path devInfo;
    CloudTestServer server{PASSPHRASE};
};

TEST_F(CloudRun, ReportsTheSessionItsHeartbeatsAndEachScreenAndNothingElse) {
    ASSERT_EQ(RunAgainst(server.url()), 0);
    const auto calls = server.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().eventName, "SessionStart");
    std::map<std::string, int> counts;
    // A multiset, because the same change can happen several times in a run and each one needs its
    // own event.
    std::multiset<std::pair<std::string, std::string>> opened;
    for (const auto& call : calls) {
        EXPECT_TRUE(call.signatureValid && call.headerValid) << call.token;
        EXPECT_EQ(call.op, "analytics_event");
        EXPECT_EQ(call.payload["user_token"].AsString(), "user-1");
        EXPECT_EQ(call.payload["game_id"], engine::Json(12));
        ++counts[call.eventName];
        const engine::Json& data = call.payload["analytics_data"];
        if (call.eventName == "SceneOpen")
            opened.emplace(data["scene_name"].AsString(), data["source_scene"].AsString());
    }
    // The player also visits the parents' section once and rates there: its window and the rating
    // are the only other events.
    for (const auto& [name, count] : counts)
        EXPECT_TRUE(name == "SessionStart" || name == "Alive" || name == "SceneOpen" ||
                    name == "WindowOpen" || name == "RateApp")
            << name;
    // The expected numbers come from the trace, not from constants, so they follow what the player
    // really did in this run.
    int parentsOpened = 0;
    for (const auto& e : Of(Trace(), "window_open")) parentsOpened += e["name"].AsString() == "ForParents";
    EXPECT_EQ(counts["WindowOpen"], parentsOpened);
    EXPECT_EQ(counts["RateApp"], static_cast<int>(Of(Trace(), "open_url").size()));
    EXPECT_EQ(counts["SessionStart"], 1);
    EXPECT_EQ(counts["Alive"], 3) << "at 60, 120 and 180 s";
    // The run ends at 200 s with whatever is still on its way: only the last moments may be missing.
    for (const ScreenChange& change : ExpectedScreenChanges()) {
        const auto sent = opened.find(change.toFrom);
        if (sent != opened.end()) {
            // Erasing through the iterator takes out one event only; erasing by value would drop
            // all equal ones and hide missing reports.
            opened.erase(sent);
        } else {
            // A change without an event is accepted only in the last two seconds, when its request
            // may not have arrived.
            EXPECT_GT(change.t, 198.0) << change.toFrom.first << " from " << change.toFrom.second;
        }
    }
    // Whatever is left was reported without a matching scene change.
    EXPECT_TRUE(opened.empty()) << "no screen change that the scenes did not make";
    EXPECT_GE(SceneLoads("GameOver"), 2);

    const auto http = Of(Trace(), "http");
    // Up to two calls may still lack an answer when the run stops, but there can never be more
    // answers than calls.
    EXPECT_GE(http.size() + 2, calls.size()) << "what was on its way at the end has no answer";
    EXPECT_LE(http.size(), calls.size());
    for (const auto& line : http) EXPECT_EQ(line["status"], engine::Json(200)) << line.Dump();
    EXPECT_EQ(LogLines("warning"), std::vector<std::string>{});
    EXPECT_EQ(LogLines("error"), std::vector<std::string>{});
}

TEST_F(CloudRun, PlaysOnWhileTheServerMisbehaves) {
    server.SetAnswerCycle({Answer::Http500, Answer::Garbage, Answer::Array, Answer::Null, Answer::NoData,
                           Answer::Hang, Answer::BadVersion, Answer::Ok});
    ASSERT_EQ(RunAgainst(server.url()), 0);
    // The cycle has eight answers, so at least eight calls are needed for each of them to have its
    // turn.
    EXPECT_GE(server.calls().size(), 8u);
    EXPECT_GE(SceneLoads("GameOver"), 2) << "the games went on";
    const std::vector<std::string> expected = {"SendRequest: url[",
                                               "Failed to get response data! Exception: ", "data is empry!",
                                               "Failed to get value from response! fromKey["};
    for (const std::string& line : LogLines("error")) {
        bool known = false;
        // Searching from position 0 only makes this a test for the start of the line; what
        // follows, such as the address, may vary.
        for (const std::string& start : expected) known = known || line.rfind(start, 0) == 0;
        EXPECT_TRUE(known) << line;
    }
    EXPECT_EQ(LogLines("warning"), std::vector<std::string>{});
}

// Android has no cloud identity: the only request is for the more-games catalogue.
TEST_F(CloudRun, AndroidSendsNothing) {
    ASSERT_EQ(RunAgainst(server.url(), "android"), 0);
    for (const auto& request : server.http().requests())
        EXPECT_EQ(request.path, "/more_games/portfolio_104.json");
    // The loop above would also pass with no request at all, so the count is checked too.
    EXPECT_EQ(server.http().requestCount(), 1u);
    EXPECT_GE(SceneLoads("GameOver"), 2);
    EXPECT_EQ(Of(Trace(), "http").size(), 1u);
    EXPECT_EQ(LogLines("error"), std::vector<std::string>{});
}

TEST_F(CloudRun, WithNothingListeningEachFailureIsOneLineAndTheGamePlaysOn) {
    ASSERT_EQ(RunAgainst("http://127.0.0.1:9"), 0);
    EXPECT_GE(SceneLoads("GameOver"), 2);
    const auto http = Of(Trace(), "http");
    const auto errors = LogLines("error");
    ASSERT_GE(http.size(), 5u) << "the session, heartbeats and screens were all tried";
    // One log line for each request that failed: neither silence nor a second report of the same
    // failure.
    EXPECT_EQ(errors.size(), http.size());
    // A status of 0 stands for a request that got no HTTP answer.
    for (const auto& line : http) EXPECT_EQ(line["status"], engine::Json(0));
    for (const auto& line : errors) {
        EXPECT_EQ(line.rfind("SendRequest: url[http://127.0.0.1:9/api.php?op=analytics_event] error[", 0), 0u)
            << line;
    }
    EXPECT_EQ(LogLines("warning"), std::vector<std::string>{});
}

}  // namespace
