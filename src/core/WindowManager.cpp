/*
 * Opens popups above the scenes and decides what the back key and requests to leave do. A window
 * is instantiated from its template, placed below the permanent popups and remembered in
 * _openWindows until its OnDestroy reports back. The back key goes to the active popup, then to
 * OnBackButtonAction, then to the scene table. Leaving passes through the parental gate in kiosk
 * mode, whether it starts from the table or from the application's leave guard; the actions handed
 * to the gate run later, so they look the manager up again.
 */
#include "core/WindowManager.h"

#include <algorithm>

#include "core/AndroidDialog.h"
#include "core/Constants.h"
#include "core/LocalizedText.h"
#include "core/MoreGamesManager.h"
#include "core/ParentSettings.h"
#include "core/ParentalControl.h"
#include "core/RiloNotification.h"
#include "core/ScreenLoader.h"
#include "core/SoundManager.h"
#include "core/TypeName.h"
#include "core/Utils.h"
#include "core/Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/services/Trace.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace RiloCore {

namespace {

constexpr double BACK_SLIDE_DURATION = 0.5;

// A missing loader counts as no move in progress, so the back key keeps working without one.
bool SceneMoveInProgress() {
    ScreenLoader* loader = ScreenLoader::instance();
    return loader && loader->IsLoadingScreen();
}

void SlideBackTo(const std::string& sceneName) {
    if (ScreenLoader* loader = ScreenLoader::instance())
        loader->MoveToSceneInternal(sceneName, BACK_SLIDE_DURATION, ScreenTransition::Slide, nullptr,
                                    ScreenTransitionDirection::Left);
}

}  // namespace

// The guard holds a bare pointer to this manager, which is why OnDestroy has to take it back.
void WindowManager::InstanceAwake() {
    engine::Application::SetLeaveGuard(
        [this](engine::LeaveRequest request) { return GuardLeaving(request); });
    // The orientation is read once: a turned device keeps the layout it started with.
    auto* scaler = GetComponent<engine::ui::CanvasScaler>();
    if (!scaler) return;
    scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // The two layouts mirror each other: the reference sides swap and the match weight goes from
    // 0.95 to 1 - 0.95 = 0.05. A change to one needs the same change to the other.
    if (Utils::IsLandscape()) {
        scaler->referenceResolution = {2048, 945};
        scaler->matchWidthOrHeight = 0.95f;
    } else {
        scaler->referenceResolution = {945, 2048};
        scaler->matchWidthOrHeight = 0.05f;
    }
}

Window* WindowManager::OpenWindow(const std::string& windowName) {
    if (windowName == Constants::WindowsNames::MoreGames) {
        const auto* games = MoreGamesManager::instance();
        if (!games || games->GetActivePromoGames().empty()) return nullptr;
    }
    return OpenWindowFromPath(WINDOWS_PATH + windowName);
}

Window* WindowManager::OpenWindowFromPath(const std::string& path) {
    const auto windowTemplate = engine::Resources::Load<engine::ObjectTemplate>(path);
    if (!windowTemplate) {
        engine::Log::Error("Window is null for path[" + path + "]");
        return nullptr;
    }
    // Compares the template's name, not the path, so two paths whose templates share a name count
    // as the same window.
    if (HasOpenChild(windowTemplate->name)) return nullptr;
    engine::GameObject* object = engine::Instantiate(*windowTemplate, transform());
    // HasOpenChild finds the window by this name; under any other name a second copy could open.
    object->SetName(windowTemplate->name);
    // Must follow the instantiation, because the index is worked out with the new window already
    // among the children.
    object->transform()->SetSiblingIndex(NewWindowSiblingIndex());
    auto* window = object->GetComponent<Window>();
    if (!window) {
        engine::Log::Error("The template [" + path + "] has no Window on its root");
        engine::Destroy(object);
        return nullptr;
    }
    // Listeners of OnWindowOpenEvent run before the window joins _openWindows, so GetActiveWindow
    // does not return it to them yet.
    window->OnWindowOpen();
    _openWindows.emplace_back(window);
    return window;
}

bool WindowManager::HasOpenChild(const std::string& name) const {
    // A window whose destruction is pending is gone already, so it may open again at once.
    const auto& children = gameObject()->children();
    return std::any_of(children.begin(), children.end(),
                       [&](const auto& child) { return child->name() == name && !child->destroyPending(); });
}

// Takes the lowest place held by a permanent popup. With one older window at 0, permanent popups
// at 1, 2 and 3 and the new window at 4, the result is 1: above the older window, below the
// permanent ones, which move up by one.
int WindowManager::NewWindowSiblingIndex() const {
    int index = transform()->childCount() - 1;  // the new window is the last child already
    for (engine::GameObject* permanent :
         {notification.get(), androidDialog ? androidDialog->gameObject() : nullptr,
          parentalControl ? parentalControl->gameObject() : nullptr}) {
        // Sibling indexes compare only under one parent, so a popup kept elsewhere is left out.
        if (permanent && permanent->parent() == gameObject())
            index = std::min(index, permanent->transform()->GetSiblingIndex());
    }
    return index;
}

// The order of the checks is the order in which the back key closes things: exit dialog,
// notification, gate, then the window opened last. Dead references are swept out first, so the
// last entry is a live window.
engine::Component* WindowManager::GetActiveWindow() {
    if (androidDialog && androidDialog->IsShowing()) return androidDialog.get();
    if (notification && notification->activeSelf()) {
        if (auto* popup = notification->GetComponent<RiloNotification>()) return popup;
    }
    if (parentalControl && parentalControl->IsShowing()) return parentalControl.get();
    std::erase_if(_openWindows, [](const engine::Ref<Window>& window) { return !window; });
    return _openWindows.empty() ? nullptr : _openWindows.back().get();
}

// Called from Window::OnDestroy. A window that never got into the list does no harm here.
void WindowManager::OnWindowDestroyed(Window* window) {
    std::erase_if(_openWindows,
                  [window](const engine::Ref<Window>& open) { return !open || open == window; });
}

void WindowManager::OpenNotification(const std::string& massage) {
    auto* popup = notification ? notification->GetComponent<RiloNotification>() : nullptr;
    if (!popup) {
        engine::Log::Error("No notification to show [" + massage + "]");
        return;
    }
    if (SoundManager* sounds = SoundManager::instance()) sounds->Play(prentelControlPopUpSoundName);
    // Showing it again restarts it: the open animation and the timer begin anew.
    if (notification->activeSelf()) notification->SetActive(false);
    notification->SetActive(true);
    LocalizedText::Show(popup->massage.get(), massage);
}

// The name is copied into the action because the answer comes long after this call has returned,
// and the manager is looked up then because it may be gone.
void WindowManager::OpenWindowWithPerentalControl(const std::string& windowName) {
    OpenPerentalControlWithAction([windowName] {
        if (auto* windows = WindowManager::instance()) windows->OpenWindow(windowName);
    });
}

void WindowManager::OpenWindowWithPerentalControlFromPath(const std::string& path) {
    OpenPerentalControlWithAction([path] {
        if (auto* windows = WindowManager::instance()) windows->OpenWindowFromPath(path);
    });
}

// Without a gate neither action runs, so whatever was to be protected stays shut.
void WindowManager::OpenPerentalControlWithAction(std::function<void()> onRightAnswer,
                                                  std::function<void()> onWrongAnswer) {
    if (!parentalControl) {
        engine::Log::Error("There is no parental gate to show");
        return;
    }
    if (SoundManager* sounds = SoundManager::instance()) sounds->Play(prentelControlPopUpSoundName);
    parentalControl->Init(std::move(onRightAnswer), std::move(onWrongAnswer));
}

void WindowManager::PlayHideSound() {
    if (SoundManager* sounds = SoundManager::instance()) sounds->Play(prentelControlHideSoundName);
}

engine::Transform* WindowManager::ParentalControlTransform() const {
    return parentalControl ? parentalControl->transform() : nullptr;
}

// Only the registered instance clears the guard; a spare copy being destroyed must not remove the
// one that the live manager installed.
void WindowManager::OnDestroy() {
    if (instance() == this) engine::Application::SetLeaveGuard({});
}

namespace {

const char* SourceName(engine::LeaveRequest request) {
    switch (request) {
        case engine::LeaveRequest::DesktopQuit:
            return "desktop_quit";
        case engine::LeaveRequest::WindowClose:
            return "window_close";
        case engine::LeaveRequest::LeaveFullScreen:
            return "full_screen";
        case engine::LeaveRequest::BackKey:
            return "back_key";
    }
    return "";
}

void TraceQuitRequest(engine::LeaveRequest request, const char* result) {
    engine::Trace::Emit("quit_request",
                        engine::Json::Object({{"source", SourceName(request)}, {"result", result}}));
}

}  // namespace

// False lets the leaving go ahead. The request is traced here only in that case; otherwise
// RequestToLeave writes the entry, so one request gives one entry.
bool WindowManager::GuardLeaving(engine::LeaveRequest request) {
    if (!ParentSettings::KioskMode() || !parentalControl) {
        TraceQuitRequest(request,
                         request == engine::LeaveRequest::LeaveFullScreen ? "left_full_screen" : "quit");
        return false;
    }
    RequestToLeave(request);
    return true;
}

void WindowManager::RequestToLeave(engine::LeaveRequest request) {
    const bool fullScreen = request == engine::LeaveRequest::LeaveFullScreen;
    // May run after this call has returned, once the gate is answered, so it keeps just a copied
    // flag.
    const auto leave = [fullScreen] {
        if (fullScreen) {
            engine::Screen::SetFullScreen(false);
        } else if (auto* windows = WindowManager::instance()) {
            windows->ShowAndroidDialog();
        }
    };
    // Tested here as well as in GuardLeaving, because GoToBackScene calls this method directly.
    // The back key then leads to the exit dialog and not straight out, hence "dialog" in the
    // trace.
    if (!ParentSettings::KioskMode() || !parentalControl) {
        TraceQuitRequest(request, fullScreen ? "left_full_screen" : "dialog");
        leave();
        return;
    }
    // Traced before the check below, so a repeated request is recorded even though it asks
    // nothing.
    TraceQuitRequest(request, "gate");
    // A second request while the gate asks (a close often comes with a quit) asks nothing new.
    if (parentalControl->IsShowing()) return;
    OpenPerentalControlWithAction(leave);
}

void WindowManager::ShowAndroidDialog() {
    if (androidDialog) androidDialog->ShowDialog();
}

// Merges into the table: a scene listed again takes the newer entry, and scenes missing from the
// new table keep theirs.
void WindowManager::AddNameBackScene(const Name_Back_Scene& table) {
    for (const auto& [sceneName, config] : table) nameBackScene.insert_or_assign(sceneName, config);
}

void WindowManager::Update() {
    if (!engine::ui::Input::GetKeyDown(engine::ui::KeyCode::Escape)) return;
    // A press during a scene move is dropped, not saved for later.
    if (SceneMoveInProgress() || !IsBackButtonEnable) return;
    OnBackButton();
}

void WindowManager::OnBackButton() {
    if (engine::Component* popup = GetActiveWindow()) {
        ClosePopup(*popup);
        return;
    }
    if (OnBackButtonAction && OnBackButtonAction()) return;
    GoToBackScene();
}

// Has a branch for each kind of popup that GetActiveWindow can return; a new kind there needs one
// here too, or the back key only logs an error. CloseWindow is virtual, so a derived window's own
// closing runs.
void WindowManager::ClosePopup(engine::Component& popup) {
    if (auto* window = dynamic_cast<Window*>(&popup)) {
        window->CloseWindow();
    } else if (auto* shown = dynamic_cast<RiloNotification*>(&popup)) {
        shown->CloseWindow();
    } else if (auto* dialog = dynamic_cast<AndroidDialog*>(&popup)) {
        dialog->Dismiss();
    } else if (auto* gate = dynamic_cast<ParentalControl*>(&popup)) {
        gate->Hide(ParentalControl::BACK_KEY);
    } else {
        engine::Log::Error("No case found for a window " + ReadableTypeName(typeid(popup)));
    }
}

// A scene without an entry in the table ignores the back key.
void WindowManager::GoToBackScene() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (!active) return;
    const auto entry = nameBackScene.find(active->name());
    if (entry == nameBackScene.end()) return;
    const BackSceneLoadConfig& config = entry->second;
    // ANDROID_DIALOG is a marker in the scene name's place, so it must be tested before the value
    // is used to load a scene.
    if (config.backScene == BackSceneLoadConfig::ANDROID_DIALOG) {
        RequestToLeave(engine::LeaveRequest::BackKey);
    } else if (config.withAnimation) {
        SlideBackTo(config.backScene);
    } else {
        engine::SceneManager::LoadScene(config.backScene, engine::LoadSceneMode::Single);
    }
}

}  // namespace RiloCore
