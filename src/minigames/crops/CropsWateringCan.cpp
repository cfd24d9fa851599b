/*
 * Runs the watering step: a press plays the pick sound, and reaching a bed starts the soil's fade
 * and the Pouring routine. Pouring tips the can, keeps stream, sound and drops going for
 * POUR_DURATION, then stops sound and drops, reports completion and rights the can.
 */
#include "minigames/crops/CropsWateringCan.h"

#include "core/ExtensionFunctions.h"
#include "core/SoundManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "minigames/crops/CropsFadingSoilBase.h"
#include "minigames/crops/CropsToolTilt.h"

namespace Crops {

void CropsWateringCan::SetParts(engine::GameObject* water, engine::GameObject* wateringCan,
                                engine::ParticleSystem* drops) {
    _water = water;
    _wateringCan = wateringCan;
    _particleSystem = drops;
}

void CropsWateringCan::Start() {
    DragActionItemBase::Start();
    if (_water) _water->SetActive(false);
}

void CropsWateringCan::OnItemPointerDown() {
    DragActionItemBase::OnItemPointerDown();
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(PICK_SOUND);
}

void CropsWateringCan::OnReachedActionPoint(RiloCore::ActionZoneBase& actionZone) {
    if (auto* soil = dynamic_cast<CropsFadingSoilBase*>(&actionZone)) soil->FadeOut(BED_FADE_DURATION);
    StartRoutine(Pouring());
}

engine::Routine CropsWateringCan::Pouring() {
    co_await TiltTool(_wateringCan, TILT_ANGLE);
    // At 0.2 s this is shorter than the 0.3 s turn, so the stream appears while the can is still
    // tipping.
    co_await engine::WaitForSeconds(STREAM_DELAY);
    if (_water) _water->SetActive(true);
    auto* sounds = RiloCore::SoundManager::instance();
    if (sounds) sounds->Play(POUR_SOUND, POUR_VOLUME, 1, POUR_CHANNEL, false);
    if (_particleSystem) RiloCore::ExtensionFunctions::Emit(*_particleSystem, true);
    co_await engine::WaitForSeconds(POUR_DURATION);
    // Stops by channel, so it must be the channel given to Play above.
    if (sounds) sounds->Stop(POUR_CHANNEL);
    if (_particleSystem) RiloCore::ExtensionFunctions::Emit(*_particleSystem, false);
    OnComplete(true);
    // The stream itself stays until this callback, a frame after completion is reported.
    co_await TiltTool(_wateringCan, 0, [water = _water] {
        if (water) water->SetActive(false);
    });
}

}  // namespace Crops
