#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/GameBase.h"
#include "minigames/crops/ThemeType.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace RiloCore {
class DragApplyItemBase;
}

namespace Crops {

class CropsBox;
class CropsCrop;
class CropsDragActionManager;
class CropsDragApplyManager;
class CropsDragDropManager;
class CropsNightAnimator;
class CropsSeedsSack;
class CropsStorageManager;

// The Crops field's controller: raking (a star), sowing, watering (a star), the night in which the
// crops grow, and the harvest into three boxes, after which the tractor scene takes over.
class CropsManager : public Farm::GameBase {
  public:
    static constexpr const char* THEME_KEY = "CropsTheme";
    static constexpr int RAKE_GROUP = 0;
    static constexpr int SOW_GROUP = 1;
    static constexpr int WATER_GROUP = 2;
    static constexpr int BOXES_TO_FILL = 3;
    static constexpr double BOX_CHANGE_DELAY = 0.3;
    static constexpr double COVER_FADE_DURATION = 0.5;

    // The theme of this play; the stored index moves on to the next one. A stored index outside the
    // themes is taken round into range.
    static ThemeType GetNextTheme();

    // Scene set-up. The managers, the night and the storage share the controller's object.
    void SetClickBlocker(engine::GameObject* clickBlocker);
    void SetScreen(engine::RectTransform* screen);
    void SetContent(engine::Transform* content);
    void SetSeedsSack(CropsSeedsSack* seedsSack);
    void SetCropsParent(engine::Transform* cropsParent);
    void SetSoil(engine::Transform* soil);
    void SetCover(engine::GameObject* cover);

    ThemeType currentTheme() const { return _currentTheme; }
    const std::vector<engine::Ref<CropsCrop>>& crops() const { return _crops; }
    CropsBox* cropsBox() const { return _cropsBox.get(); }
    CropsDragApplyManager* dragApplyManager() const { return _dragApplyManager.get(); }
    CropsDragActionManager* dragActionManager() const { return _dragActionManager.get(); }
    CropsDragDropManager* dragDropManager() const { return _dragDropManager.get(); }

    // From the box, each time all its places hold a crop: the boxes filled so far.
    void OnCropsBoxFull(int counter);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void OnApplyGroupCompleted(RiloCore::DragApplyItemBase* item);
    void OnActionGroupCompleted(int group);
    void CreateCrops();
    void CreateBox();
    void ShowTractor();
    void OnCoverFadeComplete();
    void SetClickBlockerActive(bool active);
    void UnblockAfterTransition();

    engine::Ref<engine::GameObject> _clickBlocker;
    engine::Ref<engine::RectTransform> _screen;
    engine::Ref<engine::Transform> _content;
    engine::Ref<CropsSeedsSack> _seedsSack;
    engine::Ref<engine::Transform> _cropsParent;
    engine::Ref<engine::Transform> _soil;
    engine::Ref<engine::GameObject> _cover;
    engine::Ref<CropsDragActionManager> _dragActionManager;
    engine::Ref<CropsDragDropManager> _dragDropManager;
    engine::Ref<CropsDragApplyManager> _dragApplyManager;
    engine::Ref<CropsNightAnimator> _nightAnimator;
    engine::Ref<CropsStorageManager> _storageManager;
    std::vector<engine::Ref<CropsCrop>> _crops;
    engine::Ref<CropsBox> _cropsBox;
    ThemeType _currentTheme = ThemeType::Carrot;
};

}  // namespace Crops
