/*
 * Moves a cloud by a step that Start derives from the speed, so the speed must be set before then.
 */
#include "animation/SkyCloud.h"

#include "engine/core/Transform.h"

namespace RiloCore {

void SkyCloud::SetWrap(float startXPosition, float endXPosition) {
    _startXPosition = startXPosition;
    _endXPosition = endXPosition;
}

void SkyCloud::Start() {
    _movingVector = {-_speed, 0, 0};
}

void SkyCloud::Update() {
    engine::Vector3 position = transform()->localPosition() + _movingVector;
    // The wrap drops any overshoot past the end.
    if (position.x < _endXPosition) position.x = _startXPosition;
    transform()->SetLocalPosition(position);
}

}  // namespace RiloCore
