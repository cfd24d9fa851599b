#pragma once

#include "drag/DragActionItemBase.h"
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

// The seeds sack: carried to a raked bed, it tips over and seeds pour out while the bed turns sown.
class CropsSeedsSack : public RiloCore::DragActionItemBase {
  public:
    static constexpr const char* PICK_SOUND = "Pick Up Puzzle Piece from Bubble";
    static constexpr const char* SOWING_EVENT = "Sowing";
    static constexpr float TILT_ANGLE = 127.135f;
    static constexpr double POUR_STEP = 0.5;
    static constexpr float BED_FADE_DURATION = 1;

    // Scene set-up: the tilting sack picture, its seed label and the falling seeds.
    void SetParts(engine::GameObject* content, engine::ui::Image* icon, engine::GameObject* seeds);
    void SetTheme(ThemeType theme);

  protected:
    void Start() override;
    void OnItemPointerDown() override;
    void OnReachedActionPoint(RiloCore::ActionZoneBase& actionZone) override;

  private:
    engine::Routine Sowing();

    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::GameObject> _seedsParticleSystem;
};

}  // namespace Crops
