#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
struct ObjectTemplate;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace RiloCore {
class DropZone;
}

namespace FixHouse {

// A hammer knocking and dust rising where a part has just been fitted; it plays its own sound on a
// channel of its own, so that several can run at once, and then goes.
class FixHouseFixEffect : public engine::Component {
  public:
    static constexpr const char* SOUND = "Building";
    static constexpr float SOUND_PITCH = 0.7f;
    static constexpr double HAMMER_DURATION = 1.88;
    static constexpr double LINGER_DURATION = 1;
    static constexpr float KNOCK_ANGLE = 32;
    static constexpr double KNOCK_DURATION = 0.22;

    // Scene set-up.
    void SetParts(engine::GameObject* hammer, engine::ParticleSystem* dust);

    // A copy of the template at the zone's world position, unrotated, under the parent.
    static FixHouseFixEffect* Spawn(const engine::ObjectTemplate& effectTemplate,
                                    const RiloCore::DropZone& dropZone, engine::Transform* parent);

    int soundChannel() const { return _soundChannel; }

  protected:
    void Start() override;

  private:
    engine::Routine Play();

    engine::Ref<engine::GameObject> _hammer;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    int _soundChannel = 0;
};

}  // namespace FixHouse
