#pragma once

#include <memory>
#include <string>
#include <variant>

#include "core/ScreenTransition.h"
#include "core/ScreenTransitionDirection.h"
#include "core/SingleInstance.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AsyncOperation;
class GameObject;
class RectTransform;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace RiloCore {

// Moves the app from screen to screen. The next scene loads in the background while the current
// screen stays up; then the screens swap at once or slide past each other. A screen is the first
// child of its scene's root object "Canvas". While a move runs, every other move request is dropped.
class ScreenLoader : public SingleInstance<ScreenLoader> {
  public:
    // A scene by name or by build index.
    using SceneIdentifier = std::variant<std::string, int>;

    // Raised with the move's objectToMove when a slide begins.
    static inline engine::Event<engine::GameObject*> OnStartLoadingScreenCallback;
    // Raised with the move's objectToMove when a move ends.
    static inline engine::Event<engine::GameObject*> OnEndLoadingScreenCallback;

    void MoveToScene(const std::string& sceneName, ScreenTransitionDirection direction, double duration = 0,
                     ScreenTransition screenTransition = ScreenTransition::None,
                     engine::GameObject* objectToMove = nullptr);
    // A slide goes right to a higher build index than the active scene's, else left.
    void MoveToScene(int sceneIndex, double duration = 0,
                     ScreenTransition screenTransition = ScreenTransition::None,
                     engine::GameObject* objectToMove = nullptr);
    // The direction applies to a scene given by name; by index the indices decide it.
    void MoveToSceneInternal(const SceneIdentifier& sceneIdentifier, double duration,
                             ScreenTransition screenTransition, engine::GameObject* objectToMove,
                             ScreenTransitionDirection direction = ScreenTransitionDirection::Right);

    bool IsLoadingScreen() const { return _isLoadingScreen; }
    void SetIsLoadingScreen(bool isLoadingScreen) { _isLoadingScreen = isLoadingScreen; }
    // Of the pending load as the runtime reports it; 0 before any load.
    float Progress() const;

    engine::Ref<engine::ui::Canvas> currentCanvas;
    engine::Ref<engine::ui::Canvas> nextCanvas;
    // Handed to both callbacks of the move; a listener of the end callback takes it away.
    engine::Ref<engine::GameObject> objectToMove;

  private:
    engine::Routine SwapScreens();
    engine::Routine SlideScreens(double duration, ScreenTransitionDirection direction);
    void DidEndLoadingScreen();
    void EndMove();
    bool LoadIsDone() const;

    bool _isLoadingScreen = false;
    // Set while the entering canvas sits one above the leaving one.
    bool _nextCanvasRaised = false;
    std::shared_ptr<engine::AsyncOperation> async;
};

}  // namespace RiloCore
