#pragma once

#include "drag/DragActionItemBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Crops {

// The watering can: carried to a sown bed, it tips and pours a stream with drops while the crop
// comes up.
class CropsWateringCan : public RiloCore::DragActionItemBase {
  public:
    static constexpr const char* PICK_SOUND = "Pick Up Puzzle Piece from Bubble";
    static constexpr const char* POUR_SOUND = "Watering Loop Dry";
    static constexpr int POUR_CHANNEL = 1;
    static constexpr float POUR_VOLUME = 3;
    static constexpr float TILT_ANGLE = 35.798f;
    static constexpr double STREAM_DELAY = 0.2;
    static constexpr double POUR_DURATION = 1;
    static constexpr float BED_FADE_DURATION = 1;

    // Scene set-up: the stream, the tilting can picture and the drops.
    void SetParts(engine::GameObject* water, engine::GameObject* wateringCan, engine::ParticleSystem* drops);

  protected:
    void Start() override;
    void OnItemPointerDown() override;
    void OnReachedActionPoint(RiloCore::ActionZoneBase& actionZone) override;

  private:
    engine::Routine Pouring();

    engine::Ref<engine::GameObject> _water;
    engine::Ref<engine::GameObject> _wateringCan;
    engine::Ref<engine::ParticleSystem> _particleSystem;
};

}  // namespace Crops
