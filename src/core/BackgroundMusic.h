#pragma once

#include <optional>

#include "core/BackgroundMusicConfig.h"
#include "core/SingleInstance.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Scene;
}  // namespace engine

namespace RiloCore {

// Starts the music that the settings give a scene whenever that scene is loaded, single or on
// top. A scene without an entry leaves the music as it is, and the clip already playing is never
// restarted, so scenes that share it keep it going without a break.
class BackgroundMusic : public SingleInstance<BackgroundMusic> {
  public:
    void AddAudio(const Name_Audio& musics);

  protected:
    void InstanceAwake() override;
    void OnDestroy() override;

  private:
    void OnSceneLoaded(const engine::Scene& scene);

    // Its own source; the template sets its looping and level. One that loops is added otherwise.
    engine::Ref<engine::AudioSource> audioSource;
    Name_Audio bgMusics;
    std::optional<engine::Event<>::Token> sceneLoadedToken_;
};

}  // namespace RiloCore
