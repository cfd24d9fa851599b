#pragma once

#include "engine/core/Ref.h"
#include "game/ContinueGameBase.h"
#include "minigames/crops/ThemeType.h"

namespace engine {
class GameObject;
}

namespace CropsTractor {

class CropsTractorDragDropManager;
class CropsTractorStorageManager;
class CropsTractorTractor;

// The tractor scene's controller: the tractor drives in, the child loads three crops onto the
// trailer (the third star), and the tractor drives away before the game-over scene.
class CropsTractorManager : public Farm::ContinueGameBase {
  public:
    static constexpr const char* SCENE_NAME = "CropsTractor";
    static constexpr double DRIVE_IN_DELAY = 0.3;
    static constexpr double GAME_OVER_DELAY = 5;

    // Set by the field scene before it loads this one.
    static inline Crops::ThemeType Theme = Crops::ThemeType::Carrot;

    // Scene set-up; the storage and the drop manager share the controller's object.
    void SetTractor(CropsTractorTractor* tractor);
    void SetClickBlocker(engine::GameObject* clickBlocker);

    CropsTractorDragDropManager* dragDropManager() const { return _dragDropManager.get(); }
    CropsTractorTractor* tractor() const { return _tractor.get(); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void InstantiateDragDropItems(Crops::ThemeType theme);
    void OnGroupCompleted(int group);
    void SetClickBlockerActive(bool active);

    engine::Ref<CropsTractorTractor> _tractor;
    engine::Ref<engine::GameObject> _clickBlocker;
    engine::Ref<CropsTractorDragDropManager> _dragDropManager;
    engine::Ref<CropsTractorStorageManager> _storageManager;
};

}  // namespace CropsTractor
