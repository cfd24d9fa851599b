#pragma once

#include <memory>

namespace engine {
class GameObject;
struct ObjectTemplate;
}  // namespace engine

namespace RiloCore {

class WindowManager;

// The recipes of what is meant for adults: the parental gate (a permanent part of the popup
// layer) and the parents' section, its two legal texts and the rate-us prompt.
class GrownUpsTemplates {
  public:
    GrownUpsTemplates() = delete;

    // Builds the hidden gate under the window manager's canvas and hands it to the manager.
    static void AddParentalControl(engine::GameObject& managerRoot, WindowManager& manager);
    // Adds the windows to the resources under WindowManager::WINDOWS_PATH + their names.
    static void Register();
};

}  // namespace RiloCore
