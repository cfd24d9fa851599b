#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Settings for a whole subtree: its alpha multiplies every graphic below, and it can turn off
// interaction (buttons) or pointer hits (events pass through to what lies beneath).
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of every enabled group on the object and above it.
    static float AlphaAt(const GameObject& object);
    // The alpha of the object's own enabled groups alone.
    static float OwnAlpha(const GameObject& object);
    // False when an enabled group on the object or above says so.
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace engine::ui
