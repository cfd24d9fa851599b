#pragma once

#include "drag/DropZone.h"
#include "engine/core/Math.h"
#include "minigames/passbridge/BridgePartType.h"

namespace PassBridge {

// A gap of a bridge. The deal puts it on the left or the right half of a bridge, at the place it has
// there.
class PassBridgeDropZone : public RiloCore::DropZone {
  public:
    // Scene set-up: local places on a bridge.
    void SetPositions(engine::Vector2 left, engine::Vector2 right) {
        _leftPosition = left;
        _rightPosition = right;
    }
    void SetType(BridgePartType type) { _type = type; }

    engine::Vector2 LeftPosition() const { return _leftPosition; }
    engine::Vector2 RightPosition() const { return _rightPosition; }
    BridgePartType MyType() const { return _type; }

  private:
    engine::Vector2 _leftPosition;
    engine::Vector2 _rightPosition;
    BridgePartType _type = BridgePartType::A;
};

}  // namespace PassBridge
