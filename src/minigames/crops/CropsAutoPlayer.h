#pragma once

#include "engine/core/Ref.h"
#include "game/AutoPlayer.h"

namespace engine {
class GameObject;
}

namespace Crops {

class CropsDragActionManager;
class CropsDragApplyManager;
class CropsDragDropManager;
class CropsRakeSoil;
class CropsDragApplyItemBase;

// Rakes the field as a child would: picks the rake up, rubs it to and fro over a few rough beds in
// one pass, and now and then lifts the finger and starts a new pass. The carried tools, the harvest
// and the tractor are played by the game's generic player, which waits meanwhile.
class CropsRakeAutoPlayer : public Farm::AutoPlayer {
  public:
    static constexpr float LIFT_CHANCE = 0.35f;
    static constexpr float RUB_SPEED = 900;    // screen pixels per second
    static constexpr float CARRY_SPEED = 800;  // screen pixels per second
    static constexpr float RUB_REACH = 50;     // how far to each side of a bed's middle, in pixels

    void SetGame(CropsDragApplyManager* manager, engine::GameObject* clickBlocker);

  protected:
    void Start() override;
    bool IsInputBlocked() const override;

  private:
    engine::Routine Play();
    engine::Routine RubPass();
    engine::Routine Rub(const CropsRakeSoil& bed, engine::Vector2 offset);
    CropsDragApplyItemBase* Rake() const;
    std::vector<CropsRakeSoil*> RoughBeds() const;

    engine::Ref<CropsDragApplyManager> _manager;
    engine::Ref<engine::GameObject> _clickBlocker;
};

// The built-in player of the field and of the tractor scene that follows.
void AddCropsAutoPlayer(CropsDragApplyManager& rake, CropsDragActionManager& tools,
                        CropsDragDropManager& harvest, engine::GameObject* clickBlocker);

}  // namespace Crops
