/*
 * Pins down when coroutine routines run within a frame, how long they wait and how they end. The
 * routine tests put a Host component into a fresh TestWorld, start coroutines on it and move time
 * on with Step. The routines write entries tagged with the frame number into the host's journal,
 * which is then compared in order. Host adds a late entry from LateUpdate, which marks a place
 * within the frame and is filtered out where only the routine matters. The last tests count live
 * condition objects and check the fatal error raised when no world exists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"

using namespace engine;
using farmtest::TestWorld;
using ::testing::ElementsAre;

namespace {

struct Host : Component {
    // The journal lives in the component, so a test has to read it while the host still exists.
    std::vector<std::string> journal;
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(Time::frameCount())); }
    void LateUpdate() override { journal.push_back("late@" + std::to_string(Time::frameCount())); }
};

Host* MakeHost() {
    return GameObject::Create("Host")->AddComponent<Host>();
}

// Calling this only creates the coroutine; "begin" is written once StartRoutine or an awaiting
// routine runs it. Both parameters are copied into the coroutine frame, but host is a bare pointer
// that the frame doesn't keep alive.
Routine Waits(Host* host, double seconds) {
    host->Note("begin");
    co_await WaitForSeconds(seconds);
    host->Note("end");
}

std::vector<std::string> Without(const std::vector<std::string>& journal, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : journal) {
        if (!line.starts_with(prefix)) out.push_back(line);
    }
    return out;
}

TEST(Routines, WaitsEndOnTheExactFrame) {
    struct Case {
        double seconds;
        int framesLater;
    };
    // A step is 1/60 s, so 0.3 s is 18 frames and 0.5 s is 30. Waits of 0 and 0.01 s are shorter
    // than a frame and still cost one, since a wait never ends in the frame it began.
    for (const Case c : {Case{0.3, 18}, Case{0.0, 1}, Case{1.0 / 60, 1}, Case{0.5, 30}, Case{0.01, 1}}) {
        TestWorld w;
        w.Step(3);
        Host* host = MakeHost();
        host->StartRoutine(Waits(host, c.seconds));
        // The extra frame lets a wait that ends one frame late show up with its wrong number
        // instead of as a missing entry.
        w.Step(c.framesLater + 1);
        EXPECT_THAT(Without(host->journal, "late"),
                    ElementsAre("begin@3", "end@" + std::to_string(3 + c.framesLater)))
            << "wait of " << c.seconds;
    }
}

TEST(Routines, StartRunsAtOnceAndNextFrameResumesAfterUpdateBeforeLateUpdate) {
    TestWorld w;
    Host* host = MakeHost();
    // The host comes in as a parameter, not a capture: parameters are copied into the coroutine
    // frame, while captures stay in the lambda object and are lost with it.
    auto body = [](Host* h) -> Routine {
        h->Note("a");
        co_await NextFrame();
        h->Note("b");
        co_await EndOfFrame();
        h->Note("c");
    };
    w.Step();
    // Drops the "late@1" that the step above wrote, so the next check sees just what StartRoutine
    // does by itself.
    host->journal.clear();
    host->StartRoutine(body(host));
    EXPECT_THAT(host->journal, ElementsAre("a@1"));
    w.Step();
    EXPECT_THAT(host->journal, ElementsAre("a@1", "b@2", "late@2", "c@2"));
}

TEST(Routines, WaitUntilGoesOnAtOnceWhenTrueAndOtherwiseChecksEachFrame) {
    TestWorld w;
    Host* host = MakeHost();
    bool open = true;
    auto body = [](Host* h, bool* gate) -> Routine {
        co_await WaitUntil([gate] { return *gate; });
        h->Note("first");
        *gate = false;
        // The routine has just closed the gate itself, so this second wait can't pass at once. It
        // fails its check in frames 1 to 5 and passes in frame 6, after the test opens the gate.
        co_await WaitUntil([gate] { return *gate; });
        h->Note("second");
    };
    host->StartRoutine(body(host, &open));
    EXPECT_THAT(Without(host->journal, "late"), ElementsAre("first@0"));
    w.Step(5);
    open = true;
    w.Step();
    EXPECT_THAT(Without(host->journal, "late"), ElementsAre("first@0", "second@6"));
}

TEST(Routines, TimeScaleStretchesGameTimeButNotRealtime) {
    TestWorld w;
    Host* host = MakeHost();
    // At half speed, 0.25 s of game time takes 0.5 s of real time, which is 30 frames. The
    // realtime wait ignores the scale and ends after 15.
    Time::SetTimeScale(0.5);
    auto realtime = [](Host* h) -> Routine {
        co_await WaitForSecondsRealtime(0.25);
        h->Note("real");
    };
    host->StartRoutine(Waits(host, 0.25));
    host->StartRoutine(realtime(host));
    w.Step(30);
    EXPECT_THAT(Without(host->journal, "late"), ElementsAre("begin@0", "real@15", "end@30"));
}

TEST(Routines, AwaitingARoutineResumesTheCallerInTheFrameItEnds) {
    TestWorld w;
    Host* host = MakeHost();
    auto parent = [](Host* h) -> Routine {
        // The inner routine starts within the caller's own run, hence "begin@0". It ends after 0.1
        // s, in frame 6, and the caller goes on in that same frame rather than one later.
        co_await Waits(h, 0.1);
        h->Note("after");
    };
    host->StartRoutine(parent(host));
    w.Step(10);
    EXPECT_THAT(Without(host->journal, "late"), ElementsAre("begin@0", "end@6", "after@6"));
}

TEST(Routines, AwaitingAHandleWaitsForThatRoutine) {
    TestWorld w;
    Host* host = MakeHost();
    RoutineHandle child = host->StartRoutine(Waits(host, 0.05));
    auto watcher = [](Host* h, RoutineHandle other) -> Routine {
        co_await other;
        h->Note("watched");
    };
    host->StartRoutine(watcher(host, child));
    w.Step(5);
    EXPECT_TRUE(child.isDone());
    EXPECT_THAT(Without(host->journal, "late"), ElementsAre("begin@0", "end@3", "watched@3"));
}

TEST(Routines, StopByHandleByNameAndAll) {
    TestWorld w;
    Host* host = MakeHost();
    RoutineHandle a = host->StartRoutine(Waits(host, 0.1), "a");
    // Names need not be unique: the one StopRoutine("b") call below ends both of these, which
    // leaves "c" as the only routine to reach its end.
    host->StartRoutine(Waits(host, 0.1), "b");
    host->StartRoutine(Waits(host, 0.1), "b");
    host->StartRoutine(Waits(host, 0.1), "c");
    host->StopRoutine(a);
    host->StopRoutine("b");
    w.Step(10);
    EXPECT_THAT(Without(Without(host->journal, "late"), "begin"), ElementsAre("end@6"));
    host->journal.clear();
    host->StartRoutine(Waits(host, 0.1));
    host->StopAllRoutines();
    w.Step(10);
    // "begin@10" is there because the body ran inside StartRoutine, before StopAllRoutines could
    // end it.
    EXPECT_THAT(Without(host->journal, "late"), ElementsAre("begin@10"));
}

TEST(Routines, EndWithoutRunningFurtherWhenTheHostIsDeactivatedOrDestroyed) {
    TestWorld w;
    int destroyedLocals = 0;
    struct Guard {
        int* count;
        ~Guard() { ++*count; }
    };
    auto guarded = [](Host* h, int* count) -> Routine {
        // Lives in the coroutine frame, so its destructor runs only when the frame is freed. The
        // count therefore proves that a stopped routine is destroyed and not merely left
        // suspended.
        Guard guard{count};
        co_await WaitForSeconds(0.1);
        h->Note("ran on");
    };
    Host* sleepy = MakeHost();
    Host* doomed = MakeHost();
    sleepy->StartRoutine(guarded(sleepy, &destroyedLocals));
    doomed->StartRoutine(guarded(doomed, &destroyedLocals));
    sleepy->gameObject()->SetActive(false);
    Destroy(doomed->gameObject());
    w.Step();
    EXPECT_EQ(destroyedLocals, 2);
    // Switching the host back on must not revive the old routine; ten frames would be enough for
    // its 0.1 s wait to end.
    sleepy->gameObject()->SetActive(true);
    w.Step(10);
    EXPECT_THAT(Without(sleepy->journal, "late"), ElementsAre());
}

TEST(Routines, ARoutineMayDeactivateItsOwnHost) {
    TestWorld w;
    Host* host = MakeHost();
    auto self = [](Host* h) -> Routine {
        co_await NextFrame();
        h->gameObject()->SetActive(false);
        h->Note("after deactivation");  // still runs to its next wait
        co_await NextFrame();
        h->Note("never");
    };
    host->StartRoutine(self(host));
    w.Step(3);
    EXPECT_THAT(Without(host->journal, "late"), ElementsAre("after deactivation@1"));
}

TEST(Routines, CannotStartOnAnInactiveObject) {
    TestWorld w;
    Host* host = MakeHost();
    host->gameObject()->SetActive(false);
    RoutineHandle handle = host->StartRoutine(Waits(host, 0.1), "blink");
    EXPECT_FALSE(handle.valid());
    // Even "begin" is missing, so a refused routine never runs its first part.
    EXPECT_TRUE(host->journal.empty());
    EXPECT_TRUE(
        w.logs().Contains(LogLevel::Error, "couldn't be started because the game object [Host] is inactive"));
}

}  // namespace

namespace {

struct Counted {
    static inline int live = 0;
    Counted() { ++live; }
    // Copies count as well, and declaring this constructor suppresses the implicit move, so moving
    // a condition also makes a counted copy. The total returns to zero only if constructions and
    // destructions match exactly.
    Counted(const Counted&) { ++live; }
    ~Counted() { --live; }
};

// Conditions that own what they capture are destroyed exactly once, whichever way the wait goes.
// (GCC 12 destroys such co_await temporaries twice, which is why the project builds with clang.)
TEST(Routines, ConditionsThatOwnTheirCapturesAreDestroyedOnce) {
    {
        TestWorld w;
        Host* host = MakeHost();
        auto body = [](Host* h) -> Routine {
            auto token = std::make_shared<int>(1);
            co_await WaitUntil([token, c = Counted()] { return *token == 1; });  // holds at once
            // The token stays 1, so this wait is still pending when the block ends. Its condition
            // has to be freed by the teardown, which is why the count is read after the block.
            co_await WaitWhile([token, c = Counted()] { return *token == 1; });  // waits
            h->Note("never");
        };
        host->StartRoutine(body(host));
        auto child = [](Host* h) -> Routine {
            co_await NextFrame();
            h->Note("child");
        };
        auto parent = [child](Host* h) -> Routine {
            co_await h->StartRoutine(child(h));  // awaiting a temporary handle
            h->Note("parent");
        };
        host->StartRoutine(parent(host));
        w.Step(3);
        EXPECT_THAT(Without(host->journal, "late"), ElementsAre("child@1", "parent@1"));
    }
    EXPECT_EQ(Counted::live, 0);
}

// An awaiter owns its condition: never awaited, copied, or both, it frees what it holds once.
TEST(Routines, AWaitThatIsCopiedOrNeverAwaitedFreesItsConditionOnce) {
    {
        WaitUntil never([c = Counted()] { return true; });
        WaitUntil copy = never;
        // Runs the condition of the copy, then that of the source, to show that each still holds a
        // usable one.
        EXPECT_TRUE(copy.await_ready());
        EXPECT_TRUE(never.await_ready());
        // A temporary that dies at the end of the statement without its condition ever being
        // called.
        WaitWhile(([c = Counted()] { return false; }));
    }
    EXPECT_EQ(Counted::live, 0);
}

TEST(WorldDeathTest, CurrentWithoutAWorldIsAClearFatalError) {
    // A world left over from another test would make current() succeed, and the death check below
    // would then fail for a misleading reason.
    ASSERT_FALSE(World::exists());
    EXPECT_DEATH(World::current(), "there is no world");
}

}  // namespace
