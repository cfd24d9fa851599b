#pragma once

#include "engine/core/Ref.h"
#include "game/GameBase.h"

namespace engine {
class GameObject;
}

namespace Farm {

// The controller base of a scene that continues a game begun in an earlier scene: it starts with
// two stars and reveals itself from behind a full-screen cover.
class ContinueGameBase : public GameBase {
  public:
    static constexpr int STARTING_PROGRESS = 2;
    static constexpr double COVER_FADE_DURATION = 0.5;

    // Scene set-up, inside the scene's recipe (its creation step shows the cover): a full-screen
    // object with a graphic or a canvas group to fade.
    void SetCover(engine::GameObject* cover) { _cover = cover; }

  protected:
    // Creation: shows the cover. Overrides call this first.
    void Awake() override;
    // Overrides call this first.
    void Start() override;

    engine::Ref<engine::GameObject> _cover;
};

}  // namespace Farm
