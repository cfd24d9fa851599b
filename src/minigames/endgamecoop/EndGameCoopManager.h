#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ContinueGameBase.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace EndGameCoop {

class EndGameCoopDragActionManager;
class EndGameCoopPeekingChicks;
class EndGameCoopWalkersManager;

// The co-op ending's controller: the troop of the game before walks in and waits before the mud, the
// log and the broken ramp; once the tools have cleared the way the third star is earned, the troop
// walks on in single file, a hidden chick pops up for each arrival, and the game-over scene opens.
class EndGameCoopManager : public Farm::ContinueGameBase {
  public:
    // The number of animals of the game before; ShowEndGameCoop sets it. 0 when the scene runs alone.
    static inline int WalkersAmount = 0;
    // The troop of a scene started on its own.
    static constexpr int DEFAULT_WALKERS_AMOUNT = 5;

    // Scene set-up. The action and walkers managers share the controller's object.
    void SetPeekingChicks(EndGameCoopPeekingChicks* chicks);
    // The playfield, fitted to cover the screen when the scene starts.
    void SetPlayfield(engine::Transform* content, engine::RectTransform* screen);

    EndGameCoopDragActionManager* dragActionManager() const { return _dragActionManager.get(); }
    EndGameCoopWalkersManager* walkersManager() const { return _walkersManager.get(); }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnWalkedIn();
    void OnGroupCompleted(int group);
    void OnWalkerReachedLastTarget();

    engine::Ref<EndGameCoopPeekingChicks> _peekingChicks;
    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::RectTransform> _screen;
    engine::Ref<EndGameCoopWalkersManager> _walkersManager;
    engine::Ref<EndGameCoopDragActionManager> _dragActionManager;
    engine::Event<>::Token _arrivalToken = 0;
};

}  // namespace EndGameCoop
