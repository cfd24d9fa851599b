/*
 * Plays a short hammer-and-dust show over a fitted part and then removes itself. Spawn clones the
 * template at the zone and hands back the component on the copy; its Start launches Play, which
 * runs sound, knocking and dust by timed waits. Play ends by destroying the copy, so a pointer
 * kept from Spawn outlives its object.
 */
#include "minigames/fixhouse/FixHouseFixEffect.h"

#include "core/SoundManager.h"
#include "drag/DropZone.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "game/FarmUtils.h"

namespace FixHouse {

void FixHouseFixEffect::SetParts(engine::GameObject* hammer, engine::ParticleSystem* dust) {
    _hammer = hammer;
    _particleSystem = dust;
}

FixHouseFixEffect* FixHouseFixEffect::Spawn(const engine::ObjectTemplate& effectTemplate,
                                            const RiloCore::DropZone& dropZone, engine::Transform* parent) {
    engine::GameObject* copy =
        engine::Instantiate(effectTemplate, dropZone.transform()->position(), 0, parent);
    auto* effect = copy ? copy->GetComponent<FixHouseFixEffect>() : nullptr;
    // Null comes back when no copy was made as well as when the copy lacks the component, so
    // callers must check.
    if (!effect)
        engine::Log::Error("FixHouseFixEffect template [" + effectTemplate.name +
                           "] has no FixHouseFixEffect");
    return effect;
}

void FixHouseFixEffect::Start() {
    StartRoutine(Play());
}

engine::Routine FixHouseFixEffect::Play() {
    _soundChannel = Farm::Utils::GetAvailableSoundChannel();
    auto* sounds = RiloCore::SoundManager::instance();
    if (sounds) sounds->Play(SOUND, 1.0f, SOUND_PITCH, _soundChannel, false);
    // Down onto the part and up again, about as fast as the blows of the sound.
    if (_hammer)
        engine::Tween::RotateZ(_hammer.get(), KNOCK_ANGLE, KNOCK_DURATION)
            .SetEase(engine::Ease::InQuad)
            .SetPingPong();
    co_await engine::WaitForSeconds(HAMMER_DURATION);
    // Fetched again, since the manager found before the 1.88 second wait may be gone by now.
    sounds = RiloCore::SoundManager::instance();
    if (sounds && sounds->IsPlaying(_soundChannel)) sounds->Stop(_soundChannel);
    if (_hammer) _hammer->SetActive(false);
    if (_particleSystem) _particleSystem->Stop();
    // The scene's dust lives 0.6 to 1.0 seconds, so this wait gives the last of it time to fade.
    co_await engine::WaitForSeconds(LINGER_DURATION);
    engine::Destroy(gameObject());
}

}  // namespace FixHouse
