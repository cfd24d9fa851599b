/*
 * Cross-fades one picture into the next: FadeOut clears this bed's image and at the same time
 * starts FadeIn on the successor, with the same duration. The image object is switched off only
 * once its fade has ended.
 */
#include "minigames/crops/CropsFadingSoilBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/GraphicFade.h"
#include "minigames/crops/CropsCrop.h"

namespace Crops {

void CropsFadingSoilBase::SetSoilToReveal(CropsFadingSoilBase* soil) {
    _soilToReveal = soil;
}

void CropsFadingSoilBase::SetCropToReveal(CropsCrop* crop) {
    _cropToReveal = crop;
}

void CropsFadingSoilBase::Awake() {
    ActionZoneBase::Awake();
    // Kept before any fade touches the picture, because FadeIn clears the alpha and needs this
    // value as its target.
    if (auto* picture = _image ? _image->GetComponent<engine::ui::Image>() : nullptr)
        _imageAlpha = picture->color.a;
}

void CropsFadingSoilBase::FadeOut(float duration) {
    if (_image) {
        engine::Ref<CropsFadingSoilBase> self(this);
        Farm::FadeAlpha(_image.get(), 0, duration).OnComplete([self] {
            if (self) self->OnFadeComplete();
        });
    }
    // A following bed takes precedence; the crop is revealed only when there is none.
    if (_soilToReveal)
        _soilToReveal->FadeIn(duration);
    else if (_cropToReveal)
        _cropToReveal->FadeIn(duration);
}

void CropsFadingSoilBase::OnFadeComplete() {
    if (_image) _image->SetActive(false);
}

void CropsFadingSoilBase::FadeIn(float duration) {
    if (!_image) return;
    _image->SetActive(true);
    if (auto* picture = _image->GetComponent<engine::ui::Image>()) picture->color.a = 0;
    Farm::FadeAlpha(_image.get(), _imageAlpha, duration);
}

void CropsFadingSoilBase::Show() {
    if (_image) _image->SetActive(true);
}

}  // namespace Crops
