/*
 * Drives the analytics manager in a simulated world against a test server and checks which events
 * arrive there. Game time moves by Advance, but requests also need real time, so WaitForCalls
 * steps until a given total has arrived. Tests that look at later events first wait for
 * SessionStart, which makes it call 0. Events sent together may land in any order and are compared
 * as sets.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CloudFixture.h"
#include "core/AnalyticsManager.h"
#include "core/TypeName.h"
#include "core/Utils.h"
#include "core/Window.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DesktopLauncher.h"

using cloudtest::CloudWorld;
using engine::LogLevel;
using farmtest::CloudTestServer;
using Answer = CloudTestServer::Answer;
using RiloCore::Analytics::AnalyticsManager;
using RiloCore::Analytics::EventType;
using RiloCore::Analytics::SceneMap;
using RiloCore::Analytics::SceneName;
using Names = std::vector<std::string>;

namespace {

// Puzzle and Crops share a class and Languages has none, so the tests have two ways to load a
// scene without a change of class.
RiloCore::GameExtraSettings WithSceneMap() {
    RiloCore::GameExtraSettings extra;
    extra.sceneMap._items = {{SceneName::Home, {"Home"}},
                             {SceneName::Selection, {"GameSelection"}},
                             {SceneName::GamePlay, {"Puzzle", "Crops"}}};
    return extra;
}

// The defaults give a manager that can send at once; a test overrides only the member it is about.
struct WorldOptions {
    engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxEditor;
    double requestTimeout = engine::HttpRequest::kTotalTimeout;
    bool identity = true;
};

// The cloud world with the analytics manager and a few scenes to load.
class AnalyticsWorld : public CloudWorld {
  public:
    explicit AnalyticsWorld(WorldOptions options = {}) : CloudWorld(options.platform, WithSceneMap()) {
        cloud->requestTimeout = options.requestTimeout;
        // Cleared before the manager is created, so the manager never sees an identity until a
        // test sets one.
        if (!options.identity) RiloCore::RiloCloud::DevInfo::Set({});
        for (const char* name : {"Home", "GameSelection", "Puzzle", "Crops", "Languages"}) {
            // The scenes are empty, since only their names matter to the manager.
            engine::SceneManager::Register(name, [](engine::Scene&) {});
        }
        analytics = engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    }

    // Steps until the server has seen this many calls, and a little longer for their answers.
    bool WaitForCalls(size_t count) {
        // The count is the total the server has seen, not the number of new calls. The result says
        // only whether they arrived; the wait for their answers does not change it.
        const bool arrived = StepUntil([&] { return server.calls().size() >= count; });
        StepUntil([] { return engine::HttpClient::current()->inFlightCount() == 0; });
        return arrived;
    }

    AnalyticsManager* analytics = nullptr;
};

TEST(AnalyticsManager, StartsASessionThenBeatsEveryMinuteWithTheTimeSpent) {
    AnalyticsWorld w;
    ASSERT_TRUE(w.WaitForCalls(1));
    EXPECT_EQ(w.server.eventNames(), Names{"SessionStart"});
    w.Advance(60);
    ASSERT_TRUE(w.WaitForCalls(2));
    w.Advance(60);
    ASSERT_TRUE(w.WaitForCalls(3));
    EXPECT_EQ(w.server.eventNames(), (Names{"SessionStart", "Alive", "Alive"}));

    const auto calls = w.server.calls();
    for (const auto& call : calls) {
        EXPECT_TRUE(call.signatureValid);
        EXPECT_EQ(call.op, "analytics_event");
    }
    // The event's own members, its name and version, then what the client adds at the top level.
    EXPECT_EQ(
        calls[0].payload.Dump(),
        R"({"analytics_data":{"event_name":"SessionStart","version":1},"device_token":"device-token-456",)"
        R"("user_token":"user-token-123","game_id":12,"bundle_id":"com.littleacorn.farm",)"
        R"("gameVersion":"1.0.0","version":"1.0.0"})");
    const engine::Json& alive = calls[1].payload["analytics_data"];
    EXPECT_EQ(alive.members()[0].first, "duration");
    // The beat falls on a frame and not on the exact minute, so a thirtieth of a second is allowed
    // either way.
    EXPECT_NEAR(alive["duration"].AsDouble(), 60, 1.0 / 30);
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 0u) << w.logs().lines().front().text;
    EXPECT_FALSE(w.logs().Contains("Sending Request")) << "events are sent without the request line";
}

TEST(AnalyticsManager, ReportsEachChangeOfScreenClassWithItsSource) {
    AnalyticsWorld w;
    ASSERT_TRUE(w.WaitForCalls(1));
    for (const char* scene :
         {"Home", "GameSelection", "GameSelection", "Languages", "Puzzle", "Crops", "Home"}) {
        w.LoadScene(scene);
    }
    // Seven loads give three events, four calls with SessionStart: Home to Selection, Selection to
    // GamePlay, GamePlay to Home. Languages has no class, so Selection stays the source when
    // Puzzle loads.
    ASSERT_TRUE(w.WaitForCalls(4));
    const auto calls = w.server.calls();
    ASSERT_EQ(calls.size(), 4u)
        << "the first Home, the second selection, the unmapped overlay and a second game "
           "scene send nothing";
    // Each names the class it came from; in flight together, they may arrive in any order.
    std::set<std::pair<std::string, std::string>> opened;
    // Starts at 1 because call 0 is the SessionStart awaited above.
    for (size_t i = 1; i < calls.size(); ++i) {
        const engine::Json& data = calls[i].payload["analytics_data"];
        EXPECT_EQ(data["event_name"].AsString(), "SceneOpen");
        EXPECT_FALSE(data.Contains("source_trigger")) << "a manual source is not written";
        opened.emplace(data["scene_name"].AsString(), data["source_scene"].AsString());
    }
    EXPECT_EQ(opened, (std::set<std::pair<std::string, std::string>>{
                          {"Selection", "Home"}, {"GamePlay", "Selection"}, {"Home", "GamePlay"}}));
    EXPECT_EQ(w.analytics->currentSceneName(), SceneName::Home);
}

TEST(AnalyticsManager, WindowAndRatingEventsCarryTheirSources) {
    AnalyticsWorld w;
    ASSERT_TRUE(w.WaitForCalls(1));
    w.analytics->SendWindowOpenEvent("ForParents");
    w.analytics->SendWindowOpenEvent("MoreGames", RiloCore::Analytics::EventSourceTriggerType::Automatic);
    w.analytics->SendRateAppEvent();
    ASSERT_TRUE(w.WaitForCalls(4));
    // Requests in flight together may arrive in any order.
    std::set<std::string> events;
    // Whole dumps are compared, which also fixes the order of the members and shows that
    // source_trigger is written for Automatic but left out for the default.
    for (const auto& call : w.server.calls()) events.insert(call.payload["analytics_data"].Dump());
    EXPECT_TRUE(events.contains(
        R"({"window_name":"ForParents","source_scene":"Home","event_name":"WindowOpen","version":1})"));
    EXPECT_TRUE(
        events.contains(R"({"window_name":"MoreGames","source_trigger":"Automatic","source_scene":"Home",)"
                        R"("event_name":"WindowOpen","version":1})"));
    EXPECT_TRUE(events.contains(R"({"source_scene":"Home","event_name":"RateApp","version":1})"));
}

TEST(AnalyticsManager, NamesAWindowWithItsNamespaces) {
    EXPECT_EQ(RiloCore::DottedTypeName(typeid(RiloCore::Window)), "RiloCore.Window");
    EXPECT_EQ(RiloCore::DottedTypeName(typeid(AnalyticsManager)), "RiloCore.Analytics.AnalyticsManager");
}

// A bare component, there only to run the rating routine on.
class Rater : public engine::Component {};

TEST(AnalyticsManager, AskingForARatingReportsIt) {
    AnalyticsWorld w;
    // A dry run still traces open_url, which the last check counts.
    engine::DesktopLauncher::Install(w.world()).SetDryRun(true);
    ASSERT_TRUE(w.WaitForCalls(1));
    engine::GameObject::Create("Rater")->AddComponent<Rater>()->StartRoutine(RiloCore::Utils::RateApp());
    ASSERT_TRUE(w.WaitForCalls(2));
    EXPECT_EQ(w.server.eventNames(), (Names{"SessionStart", "RateApp"}));
    EXPECT_EQ(w.trace().Filter("open_url").size(), 1u) << "and the store page opens";
}

TEST(AnalyticsManager, ABadVersionSwitchesOffThatKindOnly) {
    AnalyticsWorld w;
    w.server.SetAnswerFor("Alive", Answer::BadVersion);
    ASSERT_TRUE(w.WaitForCalls(1));
    w.Advance(60);
    ASSERT_TRUE(w.WaitForCalls(2));
    EXPECT_TRUE(w.analytics->IsSwitchedOff(EventType::Alive));
    // At one beat a minute, 125 seconds would bring two more Alive calls. That the third call is
    // SceneOpen shows that none was sent.
    w.Advance(125);
    w.LoadScene("GameSelection");
    ASSERT_TRUE(w.WaitForCalls(3));
    EXPECT_EQ(w.server.eventNames(), (Names{"SessionStart", "Alive", "SceneOpen"}));

    bool finished = false;
    // The callback has to run before SendEvent returns, because the flag is checked with no step
    // in between.
    w.analytics->SendEvent(EventType::Alive, engine::Json::Object(), [&](const auto& response) {
        finished = true;
        EXPECT_FALSE(response.IsResultOk());
    });
    EXPECT_TRUE(finished) << "a switched-off kind answers at once";
    // The loop went on: a gap as long as a session still starts one.
    w.world().Step(2000);
    w.Step();
    // The step of 2000 is longer than the default session interval of 1800, so the next event is a
    // new SessionStart, although Alive stays switched off.
    ASSERT_TRUE(w.WaitForCalls(4));
    EXPECT_EQ(w.server.eventNames().back(), "SessionStart");
}

TEST(AnalyticsManager, TakesTheServersIntervalsWithinTheirBounds) {
    struct Case {
        const char* answeredEvent;
        engine::Json value;
        double alive;
        double session;
        bool refused;
    };
    // The defaults are 60 and 1800, and a value may be text or a number. One that is too short,
    // such as 5 for Alive or 300 for SessionStart, is ignored without a word; infinite, nan, huge
    // and negative ones are ignored with a warning. An override in the answer to SceneOpen changes
    // neither interval.
    const Case cases[] = {
        {"Alive", "5", 60, 1800, false},          {"Alive", "120", 120, 1800, false},
        {"Alive", 900, 900, 1800, false},         {"SessionStart", "900", 60, 900, false},
        {"SessionStart", "300", 60, 1800, false}, {"SceneOpen", "900", 60, 1800, false},
        {"Alive", "inf", 60, 1800, true},         {"Alive", "nan", 60, 1800, true},
        {"SessionStart", "1e30", 60, 1800, true}, {"Alive", "-30", 60, 1800, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answeredEvent) + " " + c.value.Dump());
        // Each case gets its own world, so an interval taken in one cannot reach the next.
        AnalyticsWorld w;
        w.server.SetAnswerFor(c.answeredEvent, Answer::Ok,
                              engine::Json::Object({{"interval_override", c.value}}));
        ASSERT_TRUE(w.WaitForCalls(1));
        w.LoadScene("GameSelection");
        w.Advance(60);
        // By now SessionStart, SceneOpen and Alive have been sent and answered, so the override
        // has been handled whichever event carried it.
        ASSERT_TRUE(w.WaitForCalls(3));
        EXPECT_EQ(w.analytics->aliveInterval(), c.alive);
        EXPECT_EQ(w.analytics->newSessionInterval(), c.session);
        EXPECT_EQ(w.logs().Contains(LogLevel::Warning, "interval_override ["), c.refused);
    }
}

TEST(AnalyticsManager, AStretchedHeartbeatComesLater) {
    AnalyticsWorld w;
    w.server.SetAnswerFor("Alive", Answer::Ok, engine::Json::Object({{"interval_override", "120"}}));
    ASSERT_TRUE(w.WaitForCalls(1));
    w.Advance(60);
    ASSERT_TRUE(w.WaitForCalls(2));
    EXPECT_EQ(w.analytics->aliveInterval(), 120);
    // At the old interval of 60 a beat would fall within these 100 seconds, so a count that stays
    // at two shows that the new interval is in force.
    w.Advance(100);
    // A little wall time for a request to travel, a few seconds of game time.
    w.StepUntil([] { return false; }, std::chrono::milliseconds(150));
    EXPECT_EQ(w.server.calls().size(), 2u);
    w.Advance(20);
    ASSERT_TRUE(w.WaitForCalls(3));
    // The duration covers the whole stretched interval, not a fixed minute.
    EXPECT_NEAR(w.server.calls()[2].payload["analytics_data"]["duration"].AsDouble(), 120, 1.0 / 30);
}

TEST(AnalyticsManager, OnAndroidNothingReachesTheCloudButTheScreenIsFollowed) {
    AnalyticsWorld w({.platform = engine::RuntimePlatform::Android});
    bool finished = false;
    // Here the callback is not called at all, unlike the one for a switched-off kind, which is
    // answered at once.
    w.analytics->SendEvent(EventType::RateApp, engine::Json::Object(), [&](const auto&) { finished = true; });
    w.LoadScene("GameSelection");
    // Long enough for two beats at the default interval, none of which may reach the server.
    w.Advance(130);
    EXPECT_FALSE(finished);
    EXPECT_EQ(w.server.http().requestCount(), 0u);
    EXPECT_EQ(w.analytics->currentSceneName(), SceneName::Selection);
    // The message is evaluated only if the check fails, so front() is not called on an empty log.
    EXPECT_EQ(w.logs().Count(), 0u) << w.logs().lines().front().text;
}

TEST(AnalyticsManager, WaitsForTheIdentityBeforeTheSessionStarts) {
    AnalyticsWorld w({.identity = false});
    w.Advance(25);
    EXPECT_EQ(w.server.http().requestCount(), 0u);
    RiloCore::RiloCloud::DevInfo::Set(
        {cloudtest::PASSPHRASE, cloudtest::USER_TOKEN, cloudtest::DEVICE_TOKEN});
    // An identity set during play is picked up without a restart: within these ten seconds the
    // session starts, and it does so once.
    w.Advance(10);
    ASSERT_TRUE(w.WaitForCalls(1));
    EXPECT_EQ(w.server.eventNames(), Names{"SessionStart"});
}

TEST(AnalyticsManager, AServerThatNeverAnswersPilesNothingUp) {
    AnalyticsWorld w({.requestTimeout = 0.2});
    w.server.SetAnswer(Answer::Hang);
    ASSERT_TRUE(w.WaitForCalls(1));
    // Call 1 is SessionStart and the beats are calls 2 to 4. Each runs into the time-out of 0.2
    // seconds and logs one error, which makes the four errors below.
    for (int beat = 2; beat <= 4; ++beat) {
        w.Advance(60);
        ASSERT_TRUE(w.WaitForCalls(beat));
        EXPECT_EQ(engine::HttpClient::current()->inFlightCount(), 0u) << "each ended at its time-out";
    }
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 4u);
    // A time-out does not switch a kind off, as a bad version does, so the beats go on.
    EXPECT_FALSE(w.analytics->IsSwitchedOff(EventType::Alive));
}

TEST(SceneMap, ANewMapListsEachClassButLibraryUnderItsOwnName) {
    // Library has no entry in a new map, and a name without an entry gives nullopt, not a default
    // class.
    const SceneMap map;
    ASSERT_EQ(map._items.size(), 4u);
    EXPECT_EQ(map.GetSceneName("Selection"), SceneName::Selection);
    EXPECT_EQ(map.GetSceneName("Snapshot"), SceneName::Snapshot);
    EXPECT_EQ(map.GetSceneName("Library"), std::nullopt);
    EXPECT_EQ(map.GetSceneName("home"), std::nullopt) << "names are exact";
}

}  // namespace
