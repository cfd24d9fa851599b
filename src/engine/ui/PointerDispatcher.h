#pragma once

#include <map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Turns one pointer's downs, moves and ups into pointer events for the objects under it: down, up,
// click, begin-drag, drag and end-drag, each sent to the nearest handler up the hierarchy of the
// topmost raycast target, and each traced.
class PointerDispatcher {
  public:
    static constexpr float kDragThreshold = 10;  // pixels from the press
    static constexpr double kMultiClickTime = 0.3;

    void Down(int pointerId, Vector2 position);
    void Move(int pointerId, Vector2 position);
    void Up(int pointerId, Vector2 position);

    // The gesture of a pointer that is down; null otherwise.
    const PointerEventData* Find(int pointerId) const;

  private:
    struct Gesture {
        PointerEventData data;
        bool pressHandedOver = false;  // the press got its pointer-up when a drag began elsewhere
    };
    struct LastPress {
        Ref<GameObject> object;
        double time = 0;
        int clickCount = 0;
    };

    void BeginDrag(Gesture& gesture);
    int CountClick(int pointerId, GameObject* pressed);

    std::map<int, Gesture> gestures_;
    std::map<int, LastPress> lastPress_;
};

}  // namespace engine::ui
