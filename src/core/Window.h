#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace RiloCore {

// The base of every popup window. The window manager creates a window from its template and calls
// OnWindowOpen; a window closes through CloseWindow, which derived windows override (calling the
// base first) and end with CloseWindowEnd, at once or after a closing animation.
class Window : public engine::Component {
  public:
    // Raised after a window opened, and when a window begins to close.
    static inline engine::Event<Window*> OnWindowOpenEvent;
    static inline engine::Event<Window*> OnWindowCloseEvent;

    std::string openWindowSoundName;
    // Empty: the settings' default close sound, which is then kept here.
    std::string closeWindowSoundName;

    virtual void CloseWindow();
    void OnWindowOpen();
    // Destroys the window's object.
    void CloseWindowEnd();

  protected:
    Window() = default;
    void OnDestroy() override;
};

}  // namespace RiloCore
