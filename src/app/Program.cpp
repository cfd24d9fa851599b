#include "Program.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "DrawSystem.h"
#include "GameScenes.h"
#include "RuntimeSetup.h"
#include "WindowMemory.h"
#include "core/DevInfo.h"
#include "core/ParentSettings.h"
#include "core/ServerHost.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopLauncher.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"
#include "engine/services/OutputFile.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Trace.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/video/FrameLimiter.h"
#include "engine/video/VideoBackend.h"
#include "game/GameHud.h"
#include "game/ShellAutoPlayer.h"
#include "game/StartScene.h"

namespace app {

namespace {

// How long a headless run for screenshots alone lets its scene settle (slides, pop-ins) first.
constexpr double kSettleSeconds = 2;

engine::RuntimePlatform PlatformNamed(const std::string& name) {
    if (name == "ios") return engine::RuntimePlatform::IPhonePlayer;
    if (name == "editor") return engine::RuntimePlatform::LinuxEditor;
    return engine::RuntimePlatform::Android;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A frame that took longer than this (a stall, a breakpoint) counts as this long.
constexpr double kLongestFrame = 0.1;

// What the frames cost in wall time before any wait for the display, traced at the end of a run so
// that a stall shows (one frame of 60 a second is 16.7 ms).
class FrameWork {
  public:
    void Add(double seconds) {
        ++frames_;
        total_ += seconds;
        longest_ = std::max(longest_, seconds);
        if (seconds > 1.0 / 60) ++overBudget_;
    }
    void Trace() const {
        if (frames_ == 0) return;
        engine::Trace::Emit("frame_work", engine::Json::Object({{"frames", frames_},
                                                                {"longest_ms", longest_ * 1000},
                                                                {"mean_ms", total_ / frames_ * 1000},
                                                                {"over_16_7_ms", overBudget_}}));
    }

  private:
    int64_t frames_ = 0;
    int64_t overBudget_ = 0;
    double total_ = 0;
    double longest_ = 0;
};

}  // namespace

Program::Program(Options options) : options_(std::move(options)), screenshots_(options_.screenshots) {}

Program::~Program() {
    // The world's teardown may still play or stop sounds and write preferences.
    world_.reset();
    if (prefs_) prefs_->Save();
    engine::PlayerPrefs::Use(nullptr);
    engine::Trace::Close();
}

int Program::Run() {
    if (!SetUp()) return 1;
    RunFrames();
    // A trace that could not be written to the end closes itself (and says why).
    if (!options_.traceFile.empty() && !engine::Trace::IsOpen()) outputLost_ = true;
    return outputLost_ ? 1 : 0;
}

// Every output file gets the same rule: missing folders are made, and a place that cannot be
// written stops the program before it starts rather than after the run.
bool Program::PrepareOutputs() const {
    if (!options_.traceFile.empty() && !engine::Trace::Open(options_.traceFile)) return false;
    for (const Screenshot& shot : options_.screenshots) {
        if (const std::string blocked = engine::PrepareOutputFile(shot.file); !blocked.empty()) {
            engine::Log::Error("Screenshot: cannot write '" + shot.file + "': " + blocked);
            return false;
        }
    }
    return true;
}

bool Program::SetUp() {
    engine::Application::SetPlatform(PlatformNamed(options_.platform));
    if (!options_.lang.empty()) engine::Device::SetLanguage(options_.lang);
    if (!options_.region.empty()) engine::Device::SetRegion(options_.region);
    if (!PrepareOutputs()) return false;
    UseServices();

    const auto folder = engine::DataFolder::Resolve(
        options_.dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(options_.dataDir));
    engine::DataFolder::Set(folder);
    prefs_ = folder.empty() ? std::make_unique<engine::PrefsStore>()
                            : std::make_unique<engine::PrefsStore>(folder);
    engine::PlayerPrefs::Use(prefs_.get());

    if (options_.kiosk) RiloCore::ParentSettings::SetKioskForThisRun(true);
    if (!options_.headless) {
        WindowMemory::Choice window = WindowMemory::Choose(options_);
        // Kiosk mode is full screen whatever the window was last time.
        if (RiloCore::ParentSettings::KioskMode()) window.fullScreen = true;
        video_ = engine::VideoBackend::OpenWindow(window.width, window.height, window.fullScreen);
        if (!video_) return false;
    } else if (!screenshots_.empty()) {
        video_ = engine::VideoBackend::OpenOffscreen(options_.screenWidth, options_.screenHeight);
        if (!video_) return false;
    }

    const uint64_t seed = options_.seed ? *options_.seed : std::random_device{}();
    world_ = std::make_unique<engine::World>(
        engine::WorldOptions{options_.fixedDt, seed, video_ ? video_->size().width : options_.screenWidth,
                             video_ ? video_->size().height : options_.screenHeight});
    // The window may have opened full screen before there was a world to tell.
    if (const auto window = video_ ? video_->windowState() : std::nullopt)
        engine::Screen::SetFullScreen(window->fullScreen);
    rasterizer_ = std::make_unique<engine::SvgRasterizer>();
    InstallGameRuntime(*world_, *rasterizer_, options_.autoplay);
    // Headless runs hand nothing to the desktop: links and launches are only traced.
    engine::DesktopLauncher::Install(*world_).SetDryRun(options_.headless);
    if (video_) world_->AddSystem(std::make_unique<DrawSystem>(*video_), {engine::FramePhase::Render});

    audio_ = engine::OpenAudioOutput(engine::Audio::mixer(), options_.headless);
    engine::Audio::mixer().SetMuted(options_.mute);
    Farm::SetHudCornersHidden(options_.cardPreview);

    const std::string first = options_.scene.empty() ? FirstSceneName() : options_.scene;
    if (!engine::SceneManager::IsRegistered(first)) {
        std::fprintf(stderr, "farm: there is no scene named '%s'\n", first.c_str());
        return false;
    }
    if (first != FirstSceneName()) Farm::CreateLongLivedManagers();
    // From the first scene the player goes round the whole app; a game started alone has its own.
    if (options_.autoplay && first == FirstSceneName()) Farm::ShellAutoPlayer::Create();
    engine::SceneManager::LoadScene(first);
    return true;
}

void Program::UseServices() {
    if (!options_.server.empty()) RiloCore::ServerHost::SetOverride(options_.server);
    if (options_.devInfo.empty()) return;
    // The development identity stands in for a native layer that only the editor lacks.
    if (options_.platform != "editor") {
        engine::Log::Warning("--dev-info is read only with --platform editor");
    } else if (auto info = RiloCore::RiloCloud::DevInfo::LoadFile(options_.devInfo)) {
        RiloCore::RiloCloud::DevInfo::Set(std::move(*info));
    }
}

bool Program::Finished() const {
    if (world_->quitRequested()) return true;
    if (options_.frames && engine::Time::frameCount() >= *options_.frames) return true;
    if (options_.seconds) return engine::Time::unscaledTime() >= *options_.seconds - 1e-9;
    // A headless run that is only asked for pictures ends once they are taken, the screen settled.
    if (!options_.frames && options_.headless && !options_.autoplay && !options_.screenshots.empty()) {
        double last = kSettleSeconds;
        for (const Screenshot& shot : options_.screenshots) last = std::max(last, shot.atSeconds.value_or(0));
        return engine::Time::unscaledTime() >= last - 1e-9;
    }
    return false;
}

void Program::RunFrames() {
    const bool asFastAsPossible = options_.headless && options_.fixedDt;
    engine::FrameLimiter limiter;
    auto* draw = world_->GetSystem<DrawSystem>();
    auto* events = engine::ui::EventSystem::current();
    auto frameStart = std::chrono::steady_clock::now();
    FrameWork frameWork;
    while (!Finished()) {
        if (video_ && events) video_->PumpEvents(events->queue());
        const double dt =
            options_.fixedDt ? engine::Time::kFixedStep : std::min(SecondsSince(frameStart), kLongestFrame);
        frameStart = std::chrono::steady_clock::now();
        const bool screenshotDue = screenshots_.DueBy(engine::Time::unscaledTime() + dt);
        if (video_ && screenshotDue) video_->ExpectScreenshot();
        if (draw && (!options_.headless || screenshotDue)) draw->DrawThisFrame();
        world_->Step(dt);
        audio_->Tick(dt);
        if (prefs_->IsDirty()) prefs_->Save();
        if (draw && draw->drewThisFrame())
            SaveScreenshots(screenshots_.TakeDue(engine::Time::unscaledTime()));
        frameWork.Add(SecondsSince(frameStart));
        if (video_ && !options_.headless) {
            video_->Present();
        } else if (!asFastAsPossible) {
            limiter.Wait(engine::Application::targetFrameRate());
        }
    }
    frameWork.Trace();
    if (video_) {
        // What kiosk mode imposes is not the family's own choice of window.
        if (const auto window = video_->windowState(); window && !RiloCore::ParentSettings::KioskMode())
            WindowMemory::Remember(*window);
    }
    const auto rest = screenshots_.TakeRest();
    if (!rest.empty() && video_) {
        video_->ExpectScreenshot();
        video_->Draw(engine::ui::BuildDrawList());
        SaveScreenshots(rest);
    }
}

void Program::SaveScreenshots(const std::vector<std::string>& files) {
    for (const auto& file : files) {
        if (!video_->SaveScreenshot(file)) outputLost_ = true;
    }
}

}  // namespace app
