#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxEditor };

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
    static bool isQuitting();
    static Event<>& lowMemory();
};

}  // namespace engine
