/*
 * Builds the dust puff from a template and runs its short life. Register stores a builder under
 * TEMPLATE, Spawn makes a copy of it at a zone, and the copy's Start runs Puff, which stops the
 * emission, waits and destroys the object. Register has to run before the first Spawn, which
 * otherwise returns null.
 */
#include "minigames/passbridge/PassBridgeFixEffect.h"

#include <memory>

#include "drag/DropZone.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/services/Log.h"

namespace PassBridge {

namespace {

// Dust kicked up sideways and falling back, from a strip as wide as a plank.
engine::ParticleSettings Dust() {
    engine::ParticleSettings settings;
    settings.duration = 1;
    settings.looping = true;
    settings.emission.rateOverTime = 30;
    // The 14 come at once and the rate adds about 15 more in the half second before Puff stops it,
    // so roughly 29 in all.
    settings.emission.bursts = {{0, 14}};
    settings.startLifetime = {0.5f, 0.9f};
    settings.startSpeed = {140, 320};
    settings.startSize = {26, 48};
    settings.direction = 90;
    settings.spreadAngle = 75;
    settings.gravity = 420;
    settings.sizeAtDeath = 1.6f;
    settings.colorAtBirth = {1, 1, 1, 0.9f};
    settings.colorAtDeath = {1, 1, 1, 0};
    return settings;
}

}  // namespace

void PassBridgeFixEffect::Register() {
    auto build = [](engine::GameObject& root) {
        root.rectTransform()->sizeDelta = {10, 10};
        auto* particles = root.AddComponent<engine::ParticleSystem>(Dust());
        particles->sprite = engine::Resources::Load<engine::Sprite>("Art/PassBridge/dust");
        root.AddComponent<PassBridgeFixEffect>()->SetParticleSystem(particles);
    };
    engine::Resources::Add<engine::ObjectTemplate>(
        TEMPLATE, std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"FixEffect", true, build}));
}

PassBridgeFixEffect* PassBridgeFixEffect::Spawn(const RiloCore::DropZone& dropZone) {
    auto effect = engine::Resources::Load<engine::ObjectTemplate>(TEMPLATE);
    if (!effect) {
        engine::Log::Error(std::string("No template at ") + TEMPLATE);
        return nullptr;
    }
    // The copy hangs beside the zone, not under it, so the puff plays on when the zone is switched
    // off or destroyed.
    engine::GameObject* copy =
        engine::Instantiate(*effect, dropZone.transform()->position(), 0, dropZone.transform()->parent());
    return copy->GetComponent<PassBridgeFixEffect>();
}

void PassBridgeFixEffect::SetParticleSystem(engine::ParticleSystem* particles) {
    _particleSystem = particles;
}

void PassBridgeFixEffect::Start() {
    StartRoutine(Puff());
}

engine::Routine PassBridgeFixEffect::Puff() {
    co_await engine::WaitForSeconds{EMISSION_SECONDS};
    // Only new dust stops; what is in the air lives on. A speck born at 0.5 s lasts 0.9 s at most,
    // so it is gone by 1.4 s, before the object goes at 1.5 s.
    if (_particleSystem) _particleSystem->settings.emission.enabled = false;
    co_await engine::WaitForSeconds{FADE_SECONDS};
    engine::Destroy(gameObject());
}

}  // namespace PassBridge
