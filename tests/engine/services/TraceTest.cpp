/*
 * Tests the trace writer, which turns events and log lines into JSON objects, one per line, for a
 * file, for in-memory captures, or for both at once. Trace is used through static calls, so its
 * open file and clock are shared by the whole process and the fixture resets them after each test.
 * Most tests emit a few events and compare the captured text or members; the file tests read the
 * lines back from a temporary directory. The last one forks a child that aborts, to show that
 * lines reach the file without a close.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "TestTempDir.h"
#include "engine/services/Log.h"
#include "engine/services/Trace.h"

namespace engine {
namespace {

using engine::testing::ReadText;
using engine::testing::TempDir;

// A final newline adds no empty line, so the result counts the written lines. A missing final
// newline goes unnoticed here and has to be checked apart.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Returns the names in the order the object stores them, so tests can check order as well as
// presence.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.members()) keys.push_back(member.first);
    return keys;
}

class TraceTest : public ::testing::Test {
  protected:
    // A file or clock left behind would leak into the next test: InactiveTraceEmitsNothing, for
    // one, needs a trace that nobody has opened.
    void TearDown() override {
        Trace::Close();
        Trace::SetClock(nullptr);
    }
    LogCapture quiet_;  // no console output from these tests
};

// A capture alone makes the trace active though no file is open. The three standard members come
// first, then the caller's fields in the order they were set.
TEST_F(TraceTest, CaptureWithoutFileGetsOrderedMembers) {
    TraceCapture capture;
    EXPECT_TRUE(Trace::IsActive());
    EXPECT_FALSE(Trace::IsOpen());
    Trace::Emit("scene_load", Json::Object().Set("name", "Home").Set("mode", "single"));
    const auto events = capture.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Keys(events[0]), (std::vector<std::string>{"t", "frame", "ev", "name", "mode"}));
    EXPECT_TRUE(events[0]["t"].IsNumber());
    EXPECT_TRUE(events[0]["frame"].IsInt());
    // Without a clock, time and frame are zero, with t still written as 0.0 and frame as an
    // integer.
    EXPECT_EQ(events[0]["t"].AsDouble(), 0.0);
    EXPECT_EQ(events[0]["frame"].AsInt(), 0);
    EXPECT_EQ(events[0]["ev"].AsString(), "scene_load");
    EXPECT_EQ(events[0]["name"].AsString(), "Home");
    EXPECT_EQ(capture.lines()[0], R"({"t":0.0,"frame":0,"ev":"scene_load","name":"Home","mode":"single"})");
}

// The clock is asked at each Emit, so a replaced clock counts from the next event on, and a null
// one brings back zero. Events already captured keep their stamps.
TEST_F(TraceTest, ClockGivesTimeAndFrame) {
    TraceCapture capture;
    Trace::SetClock([] { return std::pair<double, int64_t>(1.5, 90); });
    Trace::Emit("star");
    Trace::SetClock([] { return std::pair<double, int64_t>(2.0, 120); });
    Trace::Emit("star");
    Trace::SetClock(nullptr);
    Trace::Emit("star");
    const auto events = capture.Filter("star");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["t"].AsDouble(), 1.5);
    EXPECT_EQ(events[0]["frame"].AsInt(), 90);
    EXPECT_EQ(events[1]["t"].AsDouble(), 2.0);
    EXPECT_EQ(events[1]["frame"].AsInt(), 120);
    EXPECT_EQ(events[2]["t"].AsDouble(), 0.0);
    EXPECT_EQ(capture.lines()[1], R"({"t":2.0,"frame":120,"ev":"star"})");
}

// Log calls pass through the trace too, as "log" events whose level is a lower-case word and whose
// text is unchanged.
TEST_F(TraceTest, LogLinesBecomeEvents) {
    TraceCapture capture;
    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("The clipName [x] was not found!");
    const auto logs = capture.Filter("log");
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0]["level"].AsString(), "info");
    EXPECT_EQ(logs[0]["text"].AsString(), "hello");
    EXPECT_EQ(logs[1]["level"].AsString(), "warning");
    EXPECT_EQ(logs[2]["level"].AsString(), "error");
    EXPECT_EQ(logs[2]["text"].AsString(), "The clipName [x] was not found!");
    EXPECT_EQ(Keys(logs[2]), (std::vector<std::string>{"t", "frame", "ev", "level", "text"}));
}

TEST_F(TraceTest, FilterAndClear) {
    TraceCapture capture;
    Trace::Emit("a");
    Trace::Emit("b");
    Trace::Emit("a");
    EXPECT_EQ(capture.Filter("a").size(), 2u);
    EXPECT_EQ(capture.Filter("b").size(), 1u);
    EXPECT_EQ(capture.Filter("c").size(), 0u);
    EXPECT_EQ(capture.size(), 3u);
    capture.Clear();
    EXPECT_EQ(capture.size(), 0u);
}

// The caller cannot override t, frame or ev: such fields are dropped and the rest, here k, is
// kept. A payload that is not an object goes under "value", while a null one adds no member at
// all.
TEST_F(TraceTest, ReservedAndNonObjectFields) {
    TraceCapture capture;
    Trace::Emit("x", Json::Object().Set("t", 99).Set("ev", "other").Set("frame", 5).Set("k", 1));
    Trace::Emit("y", Json(7));
    Trace::Emit("z", Json());
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"t":0.0,"frame":0,"ev":"x","k":1})");
    EXPECT_EQ(lines[1], R"({"t":0.0,"frame":0,"ev":"y","value":7})");
    EXPECT_EQ(lines[2], R"({"t":0.0,"frame":0,"ev":"z"})");
}

// An event emitted while nothing listens is gone; a capture made later does not receive it.
TEST_F(TraceTest, InactiveTraceEmitsNothing) {
    EXPECT_FALSE(Trace::IsActive());
    Trace::Emit("lost");
    TraceCapture capture;
    EXPECT_EQ(capture.size(), 0u);
}

TEST_F(TraceTest, FileHoldsOneFlushedObjectPerLine) {
    TempDir dir;
    const auto path = dir / "run.trace.jsonl";
    ASSERT_TRUE(Trace::Open(path));
    EXPECT_TRUE(Trace::IsOpen());
    EXPECT_TRUE(Trace::IsActive());
    Trace::SetClock([] { return std::pair<double, int64_t>(0.25, 15); });
    Trace::Emit("sound", Json::Object().Set("clip", "pop").Set("channel", 2));
    // Flushed at once: readable before the trace is closed.
    EXPECT_EQ(ReadText(path), "{\"t\":0.25,\"frame\":15,\"ev\":\"sound\",\"clip\":\"pop\",\"channel\":2}\n");
    // Quotes need escaping in JSON, and the last two bytes are one UTF-8 character. Parsing the
    // line further down must give back the same bytes.
    Log::Warning("w \"quoted\" \xC3\xA9");
    Trace::Close();
    EXPECT_FALSE(Trace::IsOpen());
    EXPECT_FALSE(Trace::IsActive());
    // Logged after the close, so it must not reach the file: two lines are expected, the sound and
    // the warning.
    Log::Info("after close");
    const auto lines = SplitLines(ReadText(path));
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It checks the raw text, apart from what the parser makes of it.
        EXPECT_EQ(line.rfind("{\"t\":", 0), 0u) << line;
        auto json = Json::Parse(line);
        ASSERT_TRUE(json) << line;
        EXPECT_EQ(Keys(*json)[0], "t");
        EXPECT_EQ(Keys(*json)[1], "frame");
        EXPECT_EQ(Keys(*json)[2], "ev");
    }
    auto log = Json::Parse(lines[1]);
    EXPECT_EQ((*log)["ev"].AsString(), "log");
    EXPECT_EQ((*log)["level"].AsString(), "warning");
    EXPECT_EQ((*log)["text"].AsString(), "w \"quoted\" \xC3\xA9");
}

// Both receivers get the same text for an event. The value 1.0 must also remain a double and not
// shrink to the integer 1.
TEST_F(TraceTest, FileAndCaptureSeeTheSameLines) {
    TempDir dir;
    const auto path = dir / "sub" / "dir" / "trace.jsonl";  // parent folders are created
    ASSERT_TRUE(Trace::Open(path));
    TraceCapture capture;
    Trace::Emit("one", Json::Object().Set("v", 1.0));
    Trace::Emit("two");
    Trace::Close();
    EXPECT_EQ(SplitLines(ReadText(path)), capture.lines());
    EXPECT_TRUE(capture.events()[0]["v"].IsDouble());
}

// Opening while another file is open switches to the new one. Reopening a.jsonl drops "first", so
// it ends with the single line "third", while b.jsonl keeps "second".
TEST_F(TraceTest, OpenTruncatesAndReplacesThePreviousFile) {
    TempDir dir;
    ASSERT_TRUE(Trace::Open(dir / "a.jsonl"));
    Trace::Emit("first");
    ASSERT_TRUE(Trace::Open(dir / "b.jsonl"));
    Trace::Emit("second");
    ASSERT_TRUE(Trace::Open(dir / "a.jsonl"));
    Trace::Emit("third");
    Trace::Close();
    EXPECT_EQ(SplitLines(ReadText(dir / "a.jsonl")).size(), 1u);
    EXPECT_NE(ReadText(dir / "a.jsonl").find("third"), std::string::npos);
    EXPECT_NE(ReadText(dir / "b.jsonl").find("second"), std::string::npos);
}

TEST_F(TraceTest, OpenFailureIsLoggedAndReturnsFalse) {
    TempDir dir;
    engine::testing::WriteText(dir / "file", "x");
    // This inner capture is asked for the error; quiet_ of the fixture is only there to keep the
    // console silent.
    LogCapture capture;
    EXPECT_FALSE(Trace::Open(dir / "file" / "trace.jsonl"));  // under a regular file: fails even as root
    EXPECT_FALSE(Trace::IsOpen());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Trace: cannot open"));
}

TEST_F(TraceTest, CrashLeavesWholeLines) {
    TempDir dir;
    const auto path = dir / "crash.jsonl";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetConsoleEnabled(false);
        Trace::Open(path);
        for (int i = 0; i < 100; ++i) Trace::Emit("tick", Json::Object().Set("i", i));
        // A core size limit of zero keeps the deliberate abort from leaving a core file.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::abort();  // no close, no flush at exit
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms that the child died by a signal; a normal exit could have flushed buffers and
    // proved nothing.
    EXPECT_TRUE(WIFSIGNALED(status));
    const auto lines = SplitLines(ReadText(path));
    ASSERT_EQ(lines.size(), 100u);
    for (const auto& line : lines) EXPECT_TRUE(Json::Parse(line)) << line;
    // SplitLines accepts an unfinished last line, so the closing newline is checked on the raw
    // text.
    EXPECT_EQ(ReadText(path).back(), '\n');
}

}  // namespace
}  // namespace engine
