#pragma once

#include <memory>

#include "CommandLine.h"
#include "ScreenshotPlan.h"

namespace engine {
class AudioOutput;
class PrefsStore;
class SvgRasterizer;
class VideoBackend;
class World;
}  // namespace engine

namespace app {

// The running program: the device around the game, the world, its backends and the frame loop.
class Program {
  public:
    explicit Program(Options options);
    ~Program();
    // The process exit code: 1 when the run could not start or an output asked for was not written.
    int Run();

  private:
    bool SetUp();
    bool PrepareOutputs() const;
    // The server and the development identity of the command line.
    void UseServices();
    void RunFrames();
    void SaveScreenshots(const std::vector<std::string>& files);
    bool Finished() const;

    Options options_;
    ScreenshotPlan screenshots_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::SvgRasterizer> rasterizer_;
    std::unique_ptr<engine::AudioOutput> audio_;
    std::unique_ptr<engine::VideoBackend> video_;
    bool outputLost_ = false;
};

}  // namespace app
