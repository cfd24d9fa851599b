#pragma once

#include "TestWorld.h"
#include "engine/core/Math.h"

namespace farmtest {

// A finger (or the mouse) played through the real input path: every call queues raw events in the
// world's event system and steps real frames, one per event. Positions are screen pixels, origin
// bottom-left. Creating one installs the UI systems in the world if they are not there yet.
class Pointer {
  public:
    explicit Pointer(TestWorld& world, int pointerId = 0);

    // Goes down at (x, y); one frame.
    void Press(float x, float y);
    // One move; one frame.
    void MoveTo(float x, float y);
    // From where it is to (x, y) in equal steps, one frame each.
    void DragTo(float x, float y, int steps = 10);
    // Goes up where it is; one frame.
    void Release();
    // Press and release in place: two frames.
    void Tap(float x, float y);

    engine::Vector2 position() const { return position_; }

  private:
    enum class Kind { Down, Move, Up };
    void Push(Kind kind, engine::Vector2 position);

    TestWorld& world_;
    int pointerId_;
    engine::Vector2 position_;
};

}  // namespace farmtest
