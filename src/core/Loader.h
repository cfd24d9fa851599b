#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
struct ObjectTemplate;
}  // namespace engine

namespace RiloCore {

// The one object of the first scene. When created it makes every long-lived manager from its
// template, in order, each only while none exists, so that a later return to the first scene
// adds no copies; on its first frame it makes the extra settings' start-up objects and, when it
// stands in the first scene, loads the next one.
class Loader : public engine::Component {
  public:
    static constexpr int FRAME_RATE = 60;

    std::shared_ptr<engine::ObjectTemplate> settingsManager;
    std::shared_ptr<engine::ObjectTemplate> fileManager;
    std::shared_ptr<engine::ObjectTemplate> backgroundMusic;
    std::shared_ptr<engine::ObjectTemplate> localizationManager;
    std::shared_ptr<engine::ObjectTemplate> screenLoader;
    std::shared_ptr<engine::ObjectTemplate> soundManager;
    std::shared_ptr<engine::ObjectTemplate> windowManager;
    // Made on Android only.
    std::shared_ptr<engine::ObjectTemplate> moreGamesManger;
    // Made on iOS only.
    std::shared_ptr<engine::ObjectTemplate> nativeEventsReceiver;
    std::shared_ptr<engine::ObjectTemplate> riloCloudManager;
    std::shared_ptr<engine::ObjectTemplate> analyticsManager;

  protected:
    void Awake() override;
    void Start() override;

  private:
    // The new manager's object; null when the manager exists already or has no template.
    template <class Manager>
    engine::GameObject* CreateIfMissing(const std::shared_ptr<engine::ObjectTemplate>& managerTemplate);
};

}  // namespace RiloCore
