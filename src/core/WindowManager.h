#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/BackSceneLoadConfig.h"
#include "core/SingleInstance.h"
#include "engine/core/Application.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace RiloCore {

class AndroidDialog;
class ParentalControl;
class Window;

// The app's popup layer: a canvas above every scene that survives scene loads and holds the popup
// windows (at most one copy of each), the notification and the exit dialog. It also answers the
// back key: it closes the topmost popup, or goes to the back scene of the current scene, or asks
// whether to leave the app.
class WindowManager : public SingleInstance<WindowManager> {
  public:
    static constexpr const char* WINDOWS_PATH = "RiloCore/Windows/";
    // Above the canvases of the scenes.
    static constexpr int CANVAS_SORTING_ORDER = 100;

    // Consulted by the back key when no popup is open; returning true means it was handled.
    static inline std::function<bool()> OnBackButtonAction;

    Name_Back_Scene nameBackScene;
    // The object carrying the RiloNotification; inactive while hidden.
    engine::Ref<engine::GameObject> notification;
    engine::Ref<AndroidDialog> androidDialog;
    // The parental gate, a permanent child drawn above every window.
    engine::Ref<ParentalControl> parentalControl;
    // Played when a notification or the gate pops up.
    std::string prentelControlPopUpSoundName;
    // Played when the gate is dismissed without the right answer.
    std::string prentelControlHideSoundName;
    // The back key is handled only while true.
    bool IsBackButtonEnable = true;

    // Opens WINDOWS_PATH + windowName; the "MoreGames" window only while the catalogue offers a game.
    Window* OpenWindow(const std::string& windowName);
    // Null when there is no such template (logged) or the window is open already.
    Window* OpenWindowFromPath(const std::string& path);
    // The popup that the back key would close (a Window, the RiloNotification or the exit dialog),
    // or null.
    engine::Component* GetActiveWindow();
    void OnWindowDestroyed(Window* window);
    void OpenNotification(const std::string& massage);
    // Behind the gate: the window opens on the right answer.
    void OpenWindowWithPerentalControl(const std::string& windowName);
    void OpenWindowWithPerentalControlFromPath(const std::string& path);
    void OpenPerentalControlWithAction(std::function<void()> onRightAnswer,
                                       std::function<void()> onWrongAnswer = {});
    void PlayHideSound();
    // A request to leave the game, from the back key on a screen whose back leads out, the window's
    // close button or the desktop: in kiosk mode the gate comes first and only a right answer leads
    // on (to the exit dialog, or out of full screen); every request is traced as quit_request.
    void RequestToLeave(engine::LeaveRequest request);
    // For the desktop's requests: true when the gate took the request over.
    bool GuardLeaving(engine::LeaveRequest request);
    engine::Transform* ParentalControlTransform() const;
    void ShowAndroidDialog();
    void AddNameBackScene(const Name_Back_Scene& table);

  protected:
    void InstanceAwake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void OnBackButton();
    void ClosePopup(engine::Component& popup);
    void GoToBackScene();
    bool HasOpenChild(const std::string& name) const;
    // New windows go below the permanent popups, which stay drawn on top.
    int NewWindowSiblingIndex() const;

    std::vector<engine::Ref<Window>> _openWindows;
};

}  // namespace RiloCore
