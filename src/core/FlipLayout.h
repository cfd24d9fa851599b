#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace RiloCore {

// Mirrors a layout authored for left-to-right reading, once, when it is created in a right-to-left
// language: a grid starts from the other side, a row runs the other way, and the direct children of
// a plain container swap their left and right anchors, pivots and positions (FlipParams on a child
// keeps parts of it as they are).
class FlipLayout : public engine::Component {
  public:
    bool gridChildAlignment = false;  // a grid also mirrors where its children sit in it

    void Flip();
    bool flipped() const { return _flipped; }

    // The anchored position a screen-adaptive component should give a child of a mirrored container,
    // so that it does not undo the mirror: x is mirrored when the child's parent was flipped and the
    // child's position takes part in it.
    static engine::Vector2 MirroredPosition(const engine::Transform& child, engine::Vector2 anchoredPosition);

  protected:
    void Awake() override;

  private:
    void FlipChildren();

    bool _flipped = false;
};

}  // namespace RiloCore
