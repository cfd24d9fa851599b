/*
 * Keeps the platform and frame-rate settings in process-wide variables and passes quit and leave
 * requests on to the current world. The settings can thus be used before a world exists, while the
 * leave and quitting queries check for one first.
 */
#include "engine/core/Application.h"

#include "engine/core/World.h"
#include "engine/services/DataFolder.h"

namespace engine {

namespace {
RuntimePlatform gPlatform = RuntimePlatform::Android;
int gTargetFrameRate = -1;
}  // namespace

RuntimePlatform Application::platform() {
    return gPlatform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    gPlatform = platform;
}
int Application::targetFrameRate() {
    return gTargetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    gTargetFrameRate = fps;
}
std::string Application::persistentDataPath() {
    return DataFolder::Get().string();
}
void Application::Quit() {
    World::current().RequestQuit();
}
bool Application::AskToLeave(LeaveRequest request) {
    if (!World::exists()) return true;
    const auto& guard = World::current().leaveGuard();
    // True from the guard means it took the request over, so the answer is inverted; with no guard
    // set, leaving is allowed.
    return !(guard && guard(request));
}

void Application::SetLeaveGuard(std::function<bool(LeaveRequest)> guard) {
    if (World::exists()) World::current().leaveGuard() = std::move(guard);
}

bool Application::isQuitting() {
    return World::exists() && World::current().quitRequested();
}

Event<>& Application::lowMemory() {
    // Built on first use and shared by the whole process, so listeners are not tied to one world.
    static Event<> event;
    return event;
}

}  // namespace engine
