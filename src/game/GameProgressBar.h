#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace Farm {

// The three-star bar of a game scene. Each Proceed fills another third of the bar, with sparkles
// running along the fill's edge, and lights the next star. The stars start hidden.
class GameProgressBar : public engine::Component {
  public:
    static constexpr int MAX_PROGRESS = 3;
    // Local x of the sparkle emitter at an empty and at a full bar.
    static constexpr float EMITTER_START_X = -230;
    static constexpr float EMITTER_END_X = 230;

    // Counts one more completed stage and gives the new count at once; the bar animates it over
    // the next few seconds. Emits the trace event "star" with the new progress.
    int Proceed();
    // Shows progress completed stages at once, without sound or animation.
    void SnapToProgress(int progress);

    int currentProgress() const { return _currentProgress; }

    // Scene set-up.
    void SetStars(engine::GameObject* star1, engine::GameObject* star2, engine::GameObject* star3);
    void SetFill(engine::ui::Image* fill);
    // Also takes the emitter's transform, which the fill moves.
    void SetParticleSystem(engine::ParticleSystem* particleSystem);

  private:
    engine::Routine FillRoutine(int progress);
    void OnFilling(float value);
    engine::GameObject* StarFor(int progress) const;

    engine::Ref<engine::GameObject> _star1;
    engine::Ref<engine::GameObject> _star2;
    engine::Ref<engine::GameObject> _star3;
    engine::Ref<engine::ui::Image> _fill;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    int _currentProgress = 0;
    engine::Ref<engine::Transform> _particleSystemTransform;
};

}  // namespace Farm
