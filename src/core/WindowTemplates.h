#pragma once

#include <memory>

namespace engine {
struct ObjectTemplate;
}

namespace RiloCore {

// The recipes of the popup layer: the window manager with its canvas, notification and exit
// dialog, and the windows it opens by name.
class WindowTemplates {
  public:
    WindowTemplates() = delete;

    // Adds every window to the resources under WindowManager::WINDOWS_PATH + its name.
    static void Register();
    static std::shared_ptr<engine::ObjectTemplate> Manager();
    static std::shared_ptr<engine::ObjectTemplate> Message();
};

}  // namespace RiloCore
