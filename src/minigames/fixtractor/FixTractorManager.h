#pragma once

#include "engine/core/Ref.h"
#include "game/GameBase.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace FixTractor {

class FixTractorDragActionManager;
class FixTractorDragDropManager;

// The Fix tractor game's controller. Its timeline: the first parts go on (drop group 0, a star);
// then the screwdriver, the paint brush and the wheel pump, a tool group each (1, 2, 3; a star after
// the last); then the last parts (drop group 4, the third star) and the game-over scene.
class FixTractorManager : public Farm::GameBase {
  public:
    static constexpr int LAST_TOOL_GROUP = 3;

    // Scene set-up. The controller shares its object with both drag managers.
    void SetClickBlocker(engine::GameObject* clickBlocker);
    void SetScreen(engine::RectTransform* screen);
    void SetContent(engine::Transform* content);
    // What is lifted, on a screen where the fitted playfield would put the tractor behind the panel.
    void SetScenery(engine::Transform* scenery, engine::RectTransform* tractor);

    FixTractorDragDropManager* dragDropManager() const { return _dragDropManager.get(); }
    FixTractorDragActionManager* dragActionManager() const { return _dragActionManager.get(); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    // Logs what the scene did not give.
    bool IsSetUp() const;
    void OnDropGroupCompleted(int group);
    void OnActionGroupCompleted(int group);
    // Input comes back a stage transition (0.6 s) after a stage is complete.
    void UnblockAfterTransition();
    void SetClickBlockerActive(bool active);
    void KeepTractorAbovePanel();

    engine::Ref<engine::GameObject> _clickBlocker;
    engine::Ref<engine::RectTransform> _screen;
    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::Transform> _scenery;
    engine::Ref<engine::RectTransform> _tractor;
    engine::Ref<FixTractorDragDropManager> _dragDropManager;
    engine::Ref<FixTractorDragActionManager> _dragActionManager;
};

}  // namespace FixTractor
