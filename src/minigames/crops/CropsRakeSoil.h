#pragma once

#include "drag/ApplyZoneBase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Crops {

class CropsFadingSoilBase;

// A rough bed that the rake smooths in three looks; raked through, it shows the seed bed beneath.
class CropsRakeSoil : public RiloCore::ApplyZoneBase {
  public:
    static constexpr float RAKE_DURATION = 0.6f;
    static constexpr float FIRST_THRESHOLD = 0.33333334f;
    static constexpr float SECOND_THRESHOLD = 0.6666667f;

    // Scene set-up: the three looks (the first one shown) and the bed revealed at the end.
    void SetSteps(engine::GameObject* step0, engine::GameObject* step1, engine::GameObject* step2);
    void SetSoilToReveal(CropsFadingSoilBase* soil);

    int stepCounter() const { return _stepCounter; }

  protected:
    void Awake() override;
    void OnApply(float progress) override;

  private:
    // Only the look of the step shows; past the last look, none, and the bed beneath appears.
    void ShowStep(int step);

    engine::Ref<engine::GameObject> _step0;
    engine::Ref<engine::GameObject> _step1;
    engine::Ref<engine::GameObject> _step2;
    engine::Ref<CropsFadingSoilBase> _soilToReveal;
    int _stepCounter = 0;
};

}  // namespace Crops
