/*
 * Checks how video output opens on a machine without a display, and how software OpenGL drivers
 * are told from real GPUs by their renderer string. The display tests name a nonexistent driver in
 * the environment before opening anything, and ScopedEnv undoes that when the test ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/services/LogCapture.h"
#include "engine/video/VideoBackend.h"
#include "engine/video/WindowBackend.h"

namespace engine {
namespace {

// Sets an environment variable for the scope, restoring the old value after.
class ScopedEnv {
  public:
    // Keeps the name as a bare pointer, so it must outlive this object; the string literals used
    // here do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because setenv may invalidate what getenv returned. An empty
        // optional means the variable was unset, which differs from set to an empty text.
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
    // The driver named above cannot start, so success shows that the offscreen path does not
    // depend on it.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->size().width, 64);
    EXPECT_EQ(screen->size().height, 32);
}

TEST(WindowBackendTest, MesasProcessorDriversAreToldFromGpus) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // A GPU's string may mention LLVM too, as the polaris10 one does, so that word alone must not
    // decide. An empty string counts as not software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-9-amd64)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glRenderer);
        EXPECT_EQ(IsSoftwareGl(c.glRenderer), c.software);
    }
}

}  // namespace
}  // namespace engine
