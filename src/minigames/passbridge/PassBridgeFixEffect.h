#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace RiloCore {
class DropZone;
}

namespace PassBridge {

// A puff of dust where a plank dropped into its gap; it stops puffing after 0.5 s and is gone a
// second later.
class PassBridgeFixEffect : public engine::Component {
  public:
    static constexpr const char* TEMPLATE = "PassBridge/FixEffect";
    static constexpr double EMISSION_SECONDS = 0.5;
    static constexpr double FADE_SECONDS = 1.0;

    // Registers the template (dust from "Art/PassBridge/dust").
    static void Register();
    // A copy of the template at the zone, unrotated, under the zone's parent; null, logged, without
    // the template.
    static PassBridgeFixEffect* Spawn(const RiloCore::DropZone& dropZone);

    void SetParticleSystem(engine::ParticleSystem* particles);

  protected:
    void Start() override;

  private:
    engine::Routine Puff();

    engine::Ref<engine::ParticleSystem> _particleSystem;
};

}  // namespace PassBridge
