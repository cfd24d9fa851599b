#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxEditor };

// Ways of asking to leave the program or its full screen; the back key's is the game's own.
enum class LeaveRequest { DesktopQuit, WindowClose, LeaveFullScreen, BackKey };

// Facts and requests about the running program.
class Application {
  public:
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor() { return platform() == RuntimePlatform::LinuxEditor; }
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static std::string persistentDataPath();
    static void Quit();
    // The desktop's request to quit or to leave full screen: true when it may be carried out now.
    // A guard set by the game may take the request over instead (a parental gate, say): it returns
    // true for "taken over", and the program goes on as if nothing had come.
    static bool AskToLeave(LeaveRequest request);
    static void SetLeaveGuard(std::function<bool(LeaveRequest)> guard);
    static bool isQuitting();
    static Event<>& lowMemory();
};

}  // namespace engine
