/*
 * Maps apply progress to a step from 0 to 3 and shows the matching look; reaching step 3 hides the
 * looks and calls Show on the bed beneath.
 */
#include "minigames/crops/CropsRakeSoil.h"

#include "engine/core/GameObject.h"
#include "minigames/crops/CropsFadingSoilBase.h"

namespace Crops {

void CropsRakeSoil::SetSteps(engine::GameObject* step0, engine::GameObject* step1,
                             engine::GameObject* step2) {
    _step0 = step0;
    _step1 = step1;
    _step2 = step2;
}

void CropsRakeSoil::SetSoilToReveal(CropsFadingSoilBase* soil) {
    _soilToReveal = soil;
}

void CropsRakeSoil::Awake() {
    ApplyZoneBase::Awake();
    SetApplyDuration(RAKE_DURATION);
}

void CropsRakeSoil::OnApply(float progress) {
    // A jump from 0.2 to 0.7 goes from step 0 straight to 2.
    int step = 0;
    if (progress >= 1)
        step = 3;
    else if (progress >= SECOND_THRESHOLD)
        step = 2;
    else if (progress >= FIRST_THRESHOLD)
        step = 1;
    // The counter only moves on; a long frame may skip a step, whose look must not stay behind.
    if (step > _stepCounter) ShowStep(step);
}

void CropsRakeSoil::ShowStep(int step) {
    _stepCounter = step;
    const engine::Ref<engine::GameObject> looks[] = {_step0, _step1, _step2};
    // Step 3 equals no k, so this hides all three looks; unset ones are skipped.
    for (int k = 0; k < 3; ++k)
        if (looks[k]) looks[k]->SetActive(k == step);
    if (step == 3 && _soilToReveal) _soilToReveal->Show();
}

}  // namespace Crops
