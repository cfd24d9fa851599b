#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerDownHandler.h"

namespace engine {
struct ObjectTemplate;
struct Sprite;
namespace ui {
class Image;
}
}  // namespace engine

namespace GameOver {

// A balloon of the game-over scene. It grows to a random size as it appears, bursts with a pop
// and a shower of stars when touched, and goes by itself after a few seconds.
class GameOverPopable : public engine::Component, public engine::ui::IPointerDownHandler {
  public:
    static constexpr const char* POP_SOUND = "Baloon Opt 2";
    static constexpr double LIFETIME = 6;
    static constexpr double PARTICLES_LIFETIME = 5;
    static constexpr float MAX_SIZE_FACTOR = 1.5f;

    // Raised with each balloon as it is destroyed, burst or expired.
    static inline engine::Event<GameOverPopable*> OnDestroyAction;

    // The burst particles are made from the template, beside the balloon.
    explicit GameOverPopable(std::shared_ptr<const engine::ObjectTemplate> popParticlesTemplate)
        : _popParticlesTemplate(std::move(popParticlesTemplate)) {}

    // The balloon's picture, at its natural size.
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite);

    void OnPointerDown(const engine::ui::PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { OnDestroyAction.Invoke(this); }

  private:
    std::shared_ptr<const engine::ObjectTemplate> _popParticlesTemplate;
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::Transform> _transform;
};

}  // namespace GameOver
