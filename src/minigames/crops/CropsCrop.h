#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "minigames/crops/ThemeType.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace Crops {

class CropsDragDropCrop;

// One crop of the field: hidden until its bed is watered, then a sprout, a young plant and the ripe
// crop, which the child pulls out (picked) or leaves in the soil (not picked).
class CropsCrop : public engine::Component {
  public:
    enum class Mode { Picked = 0, NotPicked = 1 };

    static constexpr float MIN_FIRST_WAIT = 1, MAX_FIRST_WAIT = 2;
    static constexpr float MIN_SECOND_WAIT = 2, MAX_SECOND_WAIT = 3;
    static constexpr double RIPEN_DURATION = 2;

    // Scene set-up: the three stages, and the two looks of the ripe bed (each with an image).
    void SetStages(engine::GameObject* start, engine::GameObject* midway, engine::GameObject* ready);
    void SetLooks(engine::GameObject* picked, engine::GameObject* notPicked);
    void SetDragDropCrop(CropsDragDropCrop* crop);
    void SetTheme(ThemeType theme) { _theme = theme; }

    ThemeType theme() const { return _theme; }
    CropsDragDropCrop* dragDropCrop() const { return _dragDropCrop.get(); }
    bool IsReady() const;

    void SetMode(Mode mode);
    // One of the variants "a", "b" and "c" for both looks.
    void ApplyRandomSprites();
    // Shows the sprout, fading it in.
    void FadeIn(float duration);
    // Grows the sprout into the ripe crop, each crop at its own pace.
    void Animate();

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine AnimateInternal();

    engine::Ref<engine::GameObject> _start;
    engine::Ref<engine::GameObject> _midway;
    engine::Ref<engine::GameObject> _ready;
    engine::Ref<engine::GameObject> _picked;
    engine::Ref<engine::GameObject> _notPicked;
    engine::Ref<CropsDragDropCrop> _dragDropCrop;
    ThemeType _theme = ThemeType::Carrot;
};

}  // namespace Crops
