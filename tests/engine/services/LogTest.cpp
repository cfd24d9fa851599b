/*
 * Drives the static Log front end and checks what arrives at the places it delivers to: captures
 * that record lines while they live, sinks registered by pointer, and the console on stderr. The
 * registered sinks and the console switch are shared by the whole process. A test that registers a
 * local sink therefore has it removed before it goes out of scope, and a test that turns the
 * console off turns it back on.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/services/ConsoleLogSink.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

using namespace std::string_literals;

// Copies the text into a std::string, because a string_view does not own its characters and they
// may be gone once Write returns. There is no lock, so log to it from one thread only.
struct RecordingSink : LogSink {
    std::vector<LogLine> lines;
    void Write(LogLevel level, std::string_view text) override {
        lines.push_back({level, std::string(text)});
    }
};

TEST(Log, CaptureGetsExactTextsAndLevels) {
    LogCapture capture;
    Log::Info("The clipName [x] was not found!");
    Log::Warning("braces {} and {0} and %s stay as they are");
    // The s suffix makes a std::string with its full length. Passed as a plain literal, the text
    // would end at the NUL and " inside" would be lost.
    Log::Error("with\nnewline, \xC3\xA9 and a NUL\0 inside"s);
    const auto lines = capture.lines();
    // ASSERT, not EXPECT: with fewer lines the indexing below would read past the end.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "The clipName [x] was not found!");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "braces {} and {0} and %s stay as they are");
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[2].text, "with\nnewline, \xC3\xA9 and a NUL\0 inside"s);
}

TEST(Log, ContainsAndCount) {
    LogCapture capture;
    Log::Info("one");
    Log::Error("two errors");
    Log::Error("three errors");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "two"));
    // "two" was logged, but as an error: level and text have to match on the same line.
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "two"));
    EXPECT_TRUE(capture.Contains("one"));
    EXPECT_FALSE(capture.Contains("four"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(capture.Count(), 3u);
    capture.Clear();
    EXPECT_EQ(capture.Count(), 0u);
}

TEST(Log, CaptureOnlyWhileAlive) {
    // Without a capture the console is not muted, so it is switched off by hand to keep "before"
    // out of the test output.
    Log::SetConsoleEnabled(false);
    Log::Info("before");  // no capture yet: nobody sees it
    Log::SetConsoleEnabled(true);
    // An empty optional constructs no LogCapture, so recording starts at emplace, after "before"
    // was logged.
    std::optional<LogCapture> capture;
    capture.emplace();
    {
        // Captures nest: "both" goes to the inner and the outer one, and the end of the inner one
        // leaves the outer recording. That gives 1 line inside and 2 outside.
        LogCapture inner;
        Log::Info("both");
        EXPECT_EQ(inner.Count(), 1u);
    }
    Log::Info("outer only");
    EXPECT_EQ(capture->Count(), 2u);
    EXPECT_FALSE(capture->Contains("before"));
}

TEST(Log, SinksAreAddedAndRemoved) {
    // Not read; it keeps the test's lines off the console.
    LogCapture quiet;
    RecordingSink sink;
    Log::AddSink(&sink);
    Log::AddSink(&sink);  // once only
    Log::Warning("w");
    // One removal is enough after two adds: "w" arrives once and "not seen" not at all, so the
    // size stays 1.
    Log::RemoveSink(&sink);
    Log::Warning("not seen");
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_EQ(sink.lines[0].text, "w");
    Log::RemoveSink(&sink);  // harmless
    Log::AddSink(nullptr);   // ignored
    Log::Info("still fine");
}

TEST(Log, ThrowingSinkDoesNotStopTheOthers) {
    struct Throwing : LogSink {
        void Write(LogLevel, std::string_view) override { throw std::runtime_error("boom"); }
    } throwing;
    LogCapture capture;
    Log::AddSink(&throwing);
    // The exception has to stop inside Log: the caller sees nothing of it and the capture still
    // gets the line.
    EXPECT_NO_THROW(Log::Error("survives"));
    Log::RemoveSink(&throwing);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "survives"));
}

TEST(Log, SinkThatLogsDoesNotRecurseForever) {
    struct Echoing : LogSink {
        int calls = 0;
        void Write(LogLevel, std::string_view text) override {
            ++calls;
            // Logs from inside a delivery. "start" makes call 1, its echo makes call 2, and the
            // line logged during call 2 no longer reaches this sink.
            Log::Info(std::string("echo of ") + std::string(text));
        }
    } echoing;
    LogCapture capture;
    Log::AddSink(&echoing);
    Log::Info("start");
    Log::RemoveSink(&echoing);
    EXPECT_EQ(echoing.calls, 2);  // the line and its echo, not the echo's echo
    EXPECT_TRUE(capture.Contains("start"));
    EXPECT_TRUE(capture.Contains("echo of start"));
}

TEST(Log, SinkMayRemoveItselfWhileWriting) {
    struct SelfRemoving : LogSink {
        int calls = 0;
        void Write(LogLevel, std::string_view) override {
            ++calls;
            // Changes the set of sinks while a line is being delivered, so RemoveSink must neither
            // deadlock nor disturb the delivery to the others.
            Log::RemoveSink(this);
        }
    } self;
    LogCapture capture;
    Log::AddSink(&self);
    Log::Info("a");
    Log::Info("b");
    EXPECT_EQ(self.calls, 1);
    EXPECT_EQ(capture.Count(), 2u);
}

TEST(Log, LevelNames) {
    EXPECT_STREQ(LogLevelName(LogLevel::Info), "info");
    EXPECT_STREQ(LogLevelName(LogLevel::Warning), "warning");
    EXPECT_STREQ(LogLevelName(LogLevel::Error), "error");
}

TEST(Log, ConsoleSinkWritesTheTextVerbatimToStderr) {
    // Called directly rather than through Log, so neither captures nor the console switch play a
    // part.
    ConsoleLogSink console;
    ::testing::internal::CaptureStderr();
    console.Write(LogLevel::Warning, "The clipName [x] was not found! {} %d");
    console.Write(LogLevel::Error, "bad");
    const std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("[warning] The clipName [x] was not found! {} %d\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[error] bad\n"), std::string::npos) << out;
}

TEST(Log, ConsoleIsOnByDefaultMutedByCapturesAndCanBeTurnedOff) {
    // Holds only if the tests that ran earlier in this process left the console on.
    EXPECT_TRUE(Log::IsConsoleEnabled());
    ::testing::internal::CaptureStderr();
    Log::Info("console line one");
    {
        LogCapture capture;  // mutes the console while alive
        Log::Info("captured, not printed");
    }
    {
        LogCapture echo(/*echoToConsole=*/true);
        Log::Info("captured and printed");
        EXPECT_EQ(echo.Count(), 1u);
    }
    Log::SetConsoleEnabled(false);
    Log::Info("console off");
    Log::SetConsoleEnabled(true);
    const std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("console line one"), std::string::npos) << out;
    EXPECT_EQ(out.find("captured, not printed"), std::string::npos) << out;
    EXPECT_NE(out.find("captured and printed"), std::string::npos) << out;
    EXPECT_EQ(out.find("console off"), std::string::npos) << out;
}

TEST(Log, ManyThreadsLogSafely) {
    LogCapture capture;
    std::vector<std::thread> threads;
    // Each thread takes t by value, since the loop goes on changing it while the threads run.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i)
                Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    for (auto& thread : threads) thread.join();
    // 4 threads times 500 lines; a line lost to a race would make the count smaller. The joins
    // come first, so no thread is still logging.
    EXPECT_EQ(capture.Count(LogLevel::Info), 2000u);
}

}  // namespace
}  // namespace engine
