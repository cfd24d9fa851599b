#pragma once

#include "engine/core/Component.h"

namespace Home {

// The home scene's manager: starts the main-screen music on its first frame.
class HomeManager : public engine::Component {
  public:
    static constexpr const char* MUSIC_CLIP = "Farm Main Screen Music";
    static constexpr float MUSIC_VOLUME = 0.7f;

    // Leaves music that already plays on the music channel alone, so that it runs on unbroken
    // between home and the game selection.
    void PlayMusic();

  protected:
    void Start() override { PlayMusic(); }
};

}  // namespace Home
