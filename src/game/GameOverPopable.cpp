/*
 * Runs one balloon from its random growth to its end, which comes by touch or by the timer set in
 * Start.
 */
#include "game/GameOverPopable.h"

#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace GameOver {

void GameOverPopable::Awake() {
    _image = GetComponent<engine::ui::Image>();
    _transform = transform();
}

void GameOverPopable::Start() {
    _transform->SetLocalScale(_transform->localScale() * engine::Random::Range(1.f, MAX_SIZE_FACTOR));
    engine::Destroy(gameObject(), LIFETIME);
}

void GameOverPopable::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
    // Looks the image up itself, so that it also works before Awake has cached it.
    if (!_image) _image = GetComponent<engine::ui::Image>();
    if (!_image) return;
    _image->sprite = std::move(sprite);
    _image->SetNativeSize();
}

void GameOverPopable::OnPointerDown(const engine::ui::PointerEventData&) {
    // A balloon already waiting to be destroyed ignores further touches, which would otherwise pop
    // and burst it again.
    if (gameObject()->destroyPending()) return;
    if (auto* sound = RiloCore::SoundManager::instance()) sound->Play(POP_SOUND);
    if (_popParticlesTemplate) {
        // Parented beside the balloon, so that the burst outlives it.
        engine::GameObject* burst =
            engine::Instantiate(*_popParticlesTemplate, _transform->position(), 0, _transform->parent());
        engine::Destroy(burst, PARTICLES_LIFETIME);
    }
    engine::Destroy(gameObject());
}

}  // namespace GameOver
