#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace Crops {

// The night in which the crops grow: the sky darkens as the sun sets, the moon rises and sets, and
// the sun comes up again as the dark lifts. It lasts four steps of STEP_DURATION.
class CropsNightAnimator : public engine::Component {
  public:
    static constexpr double STEP_DURATION = 2;
    static constexpr const char* NIGHT_SOUND = "Night Time Loop";
    static constexpr engine::Vector3 RISE_FROM{-733, 120, 0};
    static constexpr engine::Vector3 RISE_TO{-326, 714, 0};
    static constexpr engine::Vector3 SET_FROM{386, 892, 0};
    static constexpr engine::Vector3 SET_TO{670, 90, 0};

    // Scene set-up: the dark layer (with a graphic or a canvas group to fade) and the two bodies.
    void SetParts(engine::GameObject* cover, engine::GameObject* sun, engine::GameObject* moon);

    void Play(std::function<void()> onFinish);

  protected:
    void Start() override;

  private:
    engine::Routine PlayInternal(std::function<void()> onFinish);
    void SetPartsActive(bool active);

    engine::Ref<engine::GameObject> _cover;
    engine::Ref<engine::GameObject> _sun;
    engine::Ref<engine::GameObject> _moon;
    float _coverAlpha = 1;
};

}  // namespace Crops
