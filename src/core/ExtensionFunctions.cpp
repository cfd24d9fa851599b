/*
 * Works out boxes and random points from a rectangle's world corners, and holds the error line
 * that the header's Split template calls.
 */
#include "core/ExtensionFunctions.h"

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"

namespace RiloCore {

Bounds ExtensionFunctions::GetBounds(const engine::RectTransform& rectTransform) {
    const auto corners = rectTransform.GetWorldCorners();
    // Starts from a real corner: a box started at zero would take in the world origin too.
    Bounds bounds{corners[0], corners[0]};
    for (const engine::Vector3& corner : corners) bounds.Encapsulate(corner);
    return bounds;
}

engine::Vector3 ExtensionFunctions::GetRandomPointInside(const engine::RectTransform& rectTransform) {
    const auto corners = rectTransform.GetWorldCorners();
    const engine::Vector3& bottomLeft = corners[0];
    const engine::Vector3& topLeft = corners[1];
    const engine::Vector3& topRight = corners[2];
    // With corners from (1, 2) to (5, 4), x is drawn between 1 and 5 and y between 2 and 4.
    return {engine::Random::Range(bottomLeft.x, topRight.x), engine::Random::Range(bottomLeft.y, topLeft.y),
            rectTransform.position().z};
}

void ExtensionFunctions::LogBadListsAmount(int listsAmount) {
    engine::Log::Error("Split needs at least one list, not listsAmount [" + std::to_string(listsAmount) +
                       "]");
}

}  // namespace RiloCore
