#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace Farm {

// The hands of a game's built-in player (--autoplay): a finger that goes down, moves and lifts
// through the event system's queue, one event a frame, so every touch takes the real input path.
// A game's player derives from it, says when its game takes no input, and decides what to touch.
// Its random choices come from the world's random source, so a seed repeats a run.
class AutoPlayer : public engine::Component {
  public:
    static constexpr int POINTER_ID = 0;
    // Frames in a row without a block before input counts as open again.
    static constexpr int OPEN_FRAMES = 3;
    static constexpr int MIN_DRAG_STEPS = 8;

  protected:
    // True while the game takes no input: a blocker is up, the panel slides, an item glides.
    virtual bool IsInputBlocked() const = 0;

    engine::Routine Press(engine::Vector2 at);
    // One step a frame at about speed pixels per second, easing in and out, so the steps grow from
    // a few pixels to tens and shrink again, along a slight bow as a hand moves.
    engine::Routine MoveTo(engine::Vector2 to, float speed);
    engine::Routine Release();
    engine::Routine DragAndDrop(engine::Vector2 from, engine::Vector2 to, float speed);
    engine::Routine WaitWhileBlocked();
    // A child's pause before the next move.
    engine::Routine Think(float minSeconds, float maxSeconds);

    // Where the rectangle's centre is on the screen: world space is screen pixels.
    static engine::Vector2 ScreenCentreOf(const engine::RectTransform& rect);
    static bool IsOnScreen(engine::Vector2 point);
    static float RandomBetween(float min, float max);
    static bool RandomChance(float probability);
    // An index in [0, count), or 0 for an empty range.
    static int RandomIndex(int count);

  private:
    enum class Kind { Down, Move, Up };
    void Push(Kind kind, engine::Vector2 position);

    engine::Vector2 _finger;
};

}  // namespace Farm
