#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/AutoPlayer.h"

namespace engine {
class GameObject;
}

namespace HideAndSeek {

class HideAndSeekManager;

// The built-in player of Hide and seek: it watches for a chick that peeks out and taps it, a little
// late now and then so that the chick is already gone; between finds it sometimes taps a chick
// still in hiding or the empty meadow, as a searching child does.
class HideAndSeekAutoPlayer : public Farm::AutoPlayer {
  public:
    static constexpr float HIDDEN_TAP_CHANCE = 0.15f;
    static constexpr float GROUND_TAP_CHANCE = 0.1f;
    // Seconds between looks round while nothing shows.
    static constexpr float LOOK_SECONDS = 0.25f;

    // Scene set-up.
    void SetManager(HideAndSeekManager* manager) { _manager = manager; }
    void SetClickBlocker(engine::GameObject* clickBlocker);

  protected:
    void Start() override;
    bool IsInputBlocked() const override;

  private:
    engine::Routine Play();
    engine::Routine Tap(engine::Vector2 at);
    // Where a chick of the screen not yet found is, shown or hidden as asked; false when none.
    bool FindChick(bool visible, engine::Vector2* at) const;
    engine::Vector2 SomewhereOnTheMeadow() const;

    engine::Ref<HideAndSeekManager> _manager;
    engine::Ref<engine::GameObject> _clickBlocker;
};

}  // namespace HideAndSeek
