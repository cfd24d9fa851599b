#pragma once

#include "drag/ActionZoneBase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Crops {

class CropsCrop;

// A bed that a carried tool works on: when the tool arrives its picture fades out and the next look
// of the bed (another fading bed, or the crop that grows there) fades in.
class CropsFadingSoilBase : public RiloCore::ActionZoneBase {
  public:
    // Scene set-up: the bed's picture (its first child) and the bed shown after this one.
    void SetImage(engine::GameObject* image) { _image = image; }
    void SetSoilToReveal(CropsFadingSoilBase* soil);
    // Set at run time on the watering beds.
    void SetCropToReveal(CropsCrop* crop);

    engine::GameObject* image() const { return _image.get(); }
    CropsCrop* cropToReveal() const { return _cropToReveal.get(); }

    void FadeOut(float duration);
    void FadeIn(float duration);
    void Show();

  protected:
    CropsFadingSoilBase() = default;
    void Awake() override;

  private:
    void OnFadeComplete();

    engine::Ref<engine::GameObject> _image;
    engine::Ref<CropsFadingSoilBase> _soilToReveal;
    engine::Ref<CropsCrop> _cropToReveal;
    float _imageAlpha = 1;
};

// The sown beds' stage: the seeds sack works here.
class CropsSeedsSoil : public CropsFadingSoilBase {};

// The watering stage: the can works here, and the crop appears.
class CropsWateringSoil : public CropsFadingSoilBase {};

}  // namespace Crops
