/*
 * Runs the sowing step: a press plays the pick sound, and reaching a bed starts both the soil's
 * fade and the Sowing routine. That routine tips the sack, shows the seeds for two pours, reports
 * completion and tips the sack back.
 */
#include "minigames/crops/CropsSeedsSack.h"

#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/FarmUtils.h"
#include "minigames/crops/CropsFadingSoilBase.h"
#include "minigames/crops/CropsToolTilt.h"

namespace Crops {

void CropsSeedsSack::SetParts(engine::GameObject* content, engine::ui::Image* icon,
                              engine::GameObject* seeds) {
    _content = content;
    _icon = icon;
    _seedsParticleSystem = seeds;
}

void CropsSeedsSack::SetTheme(ThemeType theme) {
    Farm::Utils::SetSpriteFromResources(_icon.get(),
                                        ThemeFolder(theme) + "sack-icon_" + ThemeFileName(theme));
}

void CropsSeedsSack::Start() {
    DragActionItemBase::Start();
    if (_seedsParticleSystem) _seedsParticleSystem->SetActive(false);
}

void CropsSeedsSack::OnItemPointerDown() {
    DragActionItemBase::OnItemPointerDown();
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(PICK_SOUND);
}

void CropsSeedsSack::OnReachedActionPoint(RiloCore::ActionZoneBase& actionZone) {
    // The pointer form of dynamic_cast gives null for another kind of zone; the fade is then
    // skipped but the sowing still runs.
    if (auto* soil = dynamic_cast<CropsFadingSoilBase*>(&actionZone)) soil->FadeOut(BED_FADE_DURATION);
    StartRoutine(Sowing());
}

engine::Routine CropsSeedsSack::Sowing() {
    co_await TiltTool(_content, TILT_ANGLE);
    // TiltTool returns as the turn begins, so this wait lets the sack finish tipping before seeds
    // fall.
    co_await engine::WaitForSeconds(TOOL_TILT_DURATION);
    if (_seedsParticleSystem) _seedsParticleSystem->SetActive(true);
    auto* sounds = RiloCore::SoundManager::instance();
    if (sounds) sounds->PlayEvent(SOWING_EVENT);
    co_await engine::WaitForSeconds(POUR_STEP);
    if (sounds) sounds->PlayEvent(SOWING_EVENT);
    co_await engine::WaitForSeconds(POUR_STEP);
    OnComplete(true);
    // The seeds are hidden a frame after completion is reported, before the sack turns back.
    co_await TiltTool(_content, 0, [seeds = _seedsParticleSystem] {
        if (seeds) seeds->SetActive(false);
    });
}

}  // namespace Crops
