#pragma once

#include "engine/core/Ref.h"
#include "game/GameBase.h"

namespace engine {
class GameObject;
}

namespace Farm {

// The controller base of the games whose troop walks on into the shared co-op ending: after the last
// stage they hand over to the scene "EndGameCoop", which shows as many animals as took part and
// earns the third star.
class CoopGameBase : public GameBase {
  public:
    static constexpr const char* END_GAME_COOP_SCENE = "EndGameCoop";
    static constexpr double COVER_FADE_DURATION = 0.5;

    // Scene set-up: a full-screen object, inactive, with a graphic or a canvas group to fade in.
    void SetCover(engine::GameObject* cover);

  protected:
    CoopGameBase() = default;

    // Tells the co-op scene how many animals took part, fades the cover in over the game and then
    // replaces the scene by the co-op scene.
    void ShowEndGameCoop(int walkersAmount);

    engine::Ref<engine::GameObject> _cover;
};

}  // namespace Farm
