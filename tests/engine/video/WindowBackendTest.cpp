#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/services/LogCapture.h"
#include "engine/video/VideoBackend.h"

namespace engine {
namespace {

// Sets an environment variable for the scope, restoring the old value after.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(WindowBackendTest, WithoutADisplayOpeningSaysSoOnceAndGivesNothing) {
    // A video driver that does not exist fails like a desktop without a display, and never opens a window.
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-display");
    LogCapture log;
    EXPECT_EQ(VideoBackend::OpenWindow(640, 480), nullptr);
    ASSERT_EQ(log.Count(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "farm: no display available"));
    EXPECT_TRUE(log.Contains("--headless"));
}

TEST(WindowBackendTest, OffscreenNeedsNoDisplay) {
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-display");
    const auto screen = VideoBackend::OpenOffscreen(64, 32);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->size().width, 64);
    EXPECT_EQ(screen->size().height, 32);
}

}  // namespace
}  // namespace engine
