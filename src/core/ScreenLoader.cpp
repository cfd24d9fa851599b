/*
 * Replaces the current screen by the one of another scene, in one step or with a slide. Both
 * MoveToScene forms lead to MoveToSceneInternal, which keeps the old canvas alive, starts the load
 * and hands over to SwapScreens or SlideScreens. Each waits for the load, looks up the new canvas
 * and finishes through EndMove, where the old canvas is destroyed and the new one becomes current.
 * The _isLoadingScreen flag spans all of this, and further moves are ignored while it is set.
 */
#include "core/ScreenLoader.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace RiloCore {

namespace {

constexpr const char* CANVAS_NAME = "Canvas";

// The canvas of the active scene's first root object named "Canvas".
engine::ui::Canvas* FindSceneCanvas() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene) return nullptr;
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
        // The first root of this name decides, even if it carries no canvas component; later roots
        // are not tried.
        if (root->name() == CANVAS_NAME) return root->GetComponent<engine::ui::Canvas>();
    }
    return nullptr;
}

// A screen is the first child of its canvas.
engine::RectTransform* ScreenOf(const engine::ui::Canvas* canvas) {
    if (!canvas || canvas->transform()->childCount() == 0) return nullptr;
    return canvas->transform()->GetChild(0)->gameObject()->rectTransform();
}

std::string Describe(const ScreenLoader::SceneIdentifier& scene) {
    if (const int* index = std::get_if<int>(&scene)) return "build index " + std::to_string(*index);
    return std::get<std::string>(scene);
}

bool SceneExists(const ScreenLoader::SceneIdentifier& scene) {
    if (const int* index = std::get_if<int>(&scene)) {
        const std::string name = engine::SceneManager::NameOfBuildIndex(*index);
        // An index must lead to a name, and that name must be registered as well.
        return !name.empty() && engine::SceneManager::IsRegistered(name);
    }
    return engine::SceneManager::IsRegistered(std::get<std::string>(scene));
}

std::shared_ptr<engine::AsyncOperation> LoadAsync(const ScreenLoader::SceneIdentifier& scene) {
    if (const int* index = std::get_if<int>(&scene)) return engine::SceneManager::LoadSceneAsync(*index);
    return engine::SceneManager::LoadSceneAsync(std::get<std::string>(scene));
}

ScreenTransitionDirection DirectionTowards(int sceneIndex) {
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    // Without an active scene -1 stands in, so index 0 and above go right. From scene 2, scene 3
    // goes right, while scenes 1 and 2 go left.
    const int activeIndex = active ? active->buildIndex() : -1;
    return sceneIndex > activeIndex ? ScreenTransitionDirection::Right : ScreenTransitionDirection::Left;
}

}  // namespace

void ScreenLoader::MoveToScene(const std::string& sceneName, ScreenTransitionDirection direction,
                               double duration, ScreenTransition screenTransition,
                               engine::GameObject* objectToMove) {
    MoveToSceneInternal(sceneName, duration, screenTransition, objectToMove, direction);
}

void ScreenLoader::MoveToScene(int sceneIndex, double duration, ScreenTransition screenTransition,
                               engine::GameObject* objectToMove) {
    // No direction is passed, because a slide to an index works it out from the two build indices.
    MoveToSceneInternal(sceneIndex, duration, screenTransition, objectToMove);
}

void ScreenLoader::MoveToSceneInternal(const SceneIdentifier& sceneIdentifier, double duration,
                                       ScreenTransition screenTransition, engine::GameObject* objectToMove,
                                       ScreenTransitionDirection direction) {
    if (_isLoadingScreen) return;
    // A scene left without the loader took the stored canvas with it.
    if (!currentCanvas) currentCanvas = FindSceneCanvas();
    if (!currentCanvas) return;
    // Checked before anything changes, so a bad target leaves the current screen as it was.
    if (!SceneExists(sceneIdentifier)) {
        engine::Log::Error("MoveToScene can't move to scene [" + Describe(sceneIdentifier) +
                           "]: there is no such scene");
        return;
    }

    // Must come before the load, which would otherwise take the old canvas away while it is still
    // on show.
    engine::DontDestroyOnLoad(currentCanvas->gameObject());
    _isLoadingScreen = true;
    async = LoadAsync(sceneIdentifier);
    this->objectToMove = objectToMove;

    if (screenTransition == ScreenTransition::Slide) {
        // An index overrides the direction argument; a scene name keeps the caller's.
        if (const int* index = std::get_if<int>(&sceneIdentifier)) direction = DirectionTowards(*index);
        StartRoutine(SlideScreens(duration, direction));
    } else {
        StartRoutine(SwapScreens());
    }
}

float ScreenLoader::Progress() const {
    return async ? async->progress() : 0.f;
}

bool ScreenLoader::LoadIsDone() const {
    // No operation counts as done, so the routines that wait on this cannot hang without one.
    return !async || async->isDone();
}

engine::Routine ScreenLoader::SwapScreens() {
    co_await engine::WaitUntil{[this] { return LoadIsDone(); }};
    nextCanvas = FindSceneCanvas();
    EndMove();
}

engine::Routine ScreenLoader::SlideScreens(double duration, ScreenTransitionDirection direction) {
    // Our canvases are all screen-space overlays: the old canvas never needs the new scene's camera.
    const engine::Ref<engine::RectTransform> oldScreen = ScreenOf(currentCanvas.get());
    co_await engine::WaitUntil{[this] { return LoadIsDone(); }};

    nextCanvas = FindSceneCanvas();
    const engine::Ref<engine::RectTransform> newScreen = ScreenOf(nextCanvas.get());
    // Either screen may be absent, or may have been destroyed during the load. Ending the move
    // here still installs the new canvas and clears the loading flag.
    if (!oldScreen || !newScreen) {
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        engine::Log::Error("The slide to scene [" + (scene ? scene->name() : std::string()) +
                           "] misses a screen under a root Canvas; the screens swap instead");
        EndMove();
        co_return;
    }

    // Draws the new screen above the old one. From order 5 it slides at 6, and DidEndLoadingScreen
    // brings it back to 5.
    nextCanvas->sortingOrder = currentCanvas->sortingOrder + 1;
    _nextCanvasRaised = true;
    const float forward = direction == ScreenTransitionDirection::Right ? 1.f : -1.f;
    // With a width of 800 and direction Right, the new screen starts at 800 and moves to 0 while
    // the old one moves to -800. Left mirrors the signs.
    newScreen->SetLocalPosition({forward * newScreen->rect().width, 0, 0});
    // Listeners run once the new screen is in its start position and before either tween is
    // created.
    OnStartLoadingScreenCallback.Invoke(objectToMove.get());

    engine::Tween::MoveLocalX(oldScreen->gameObject(), -forward * oldScreen->rect().width, duration)
        .SetEase(engine::Ease::OutExpo);
    // The tween may outlast the loader; the reference lets the completion check for that before
    // calling EndMove.
    const engine::Ref<ScreenLoader> self = this;
    engine::Tween::MoveLocalX(newScreen->gameObject(), 0, duration)
        .SetEase(engine::Ease::OutExpo)
        .OnComplete([self] {
            if (self) self->EndMove();
        });
}

void ScreenLoader::EndMove() {
    // Runs before the flag is cleared, so a move requested from the end callback is still ignored.
    DidEndLoadingScreen();
    _isLoadingScreen = false;
}

void ScreenLoader::DidEndLoadingScreen() {
    if (currentCanvas) engine::Destroy(currentCanvas->gameObject());
    // If the new scene had no canvas this becomes null, and the next move searches the active
    // scene again.
    currentCanvas = nextCanvas;
    // Only a slide raised the new canvas; a swap leaves it at its own order.
    if (currentCanvas && _nextCanvasRaised) currentCanvas->sortingOrder -= 1;
    _nextCanvasRaised = false;
    if (!OnEndLoadingScreenCallback.empty()) {
        OnEndLoadingScreenCallback.Invoke(objectToMove.get());
        objectToMove = nullptr;
    }
}

}  // namespace RiloCore
