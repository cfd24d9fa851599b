/*
 * Announces a window's opening and closing by sound, trace entry and static event, and reports its
 * destruction to the window manager.
 */
#include "core/Window.h"

#include "core/SettingsManager.h"
#include "core/SoundManager.h"
#include "core/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/services/Trace.h"

namespace RiloCore {

namespace {

void PlaySound(const std::string& clipName) {
    if (SoundManager* sounds = SoundManager::instance()) sounds->Play(clipName, 1.0f, 1.0f, 0);
}

}  // namespace

void Window::OnWindowOpen() {
    PlaySound(openWindowSoundName);
    engine::Trace::Emit("window_open", engine::Json::Object({{"name", name()}}));
    OnWindowOpenEvent.Invoke(this);
}

// Announces the close but destroys nothing, so listeners get a live window and a derived class can
// animate before it calls CloseWindowEnd.
void Window::CloseWindow() {
    OnWindowCloseEvent.Invoke(this);
    engine::Trace::Emit("window_close", engine::Json::Object({{"name", name()}}));
    if (closeWindowSoundName.empty()) {
        if (SettingsManager* settings = SettingsManager::instance())
            closeWindowSoundName = settings->ExtraSettings().defaultCloseWindowSound;
    }
    PlaySound(closeWindowSoundName);
}

void Window::CloseWindowEnd() {
    engine::Destroy(gameObject());
}

// Hangs on destruction rather than on closing, so a window removed without CloseWindow also leaves
// the manager's list.
void Window::OnDestroy() {
    if (WindowManager* manager = WindowManager::instance()) manager->OnWindowDestroyed(this);
}

}  // namespace RiloCore
