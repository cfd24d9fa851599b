#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;

// Fades of graphics and canvas groups on the tween engine. Each tween belongs to the object of what it
// fades (stopped with Tween::Stop(object), dropped when the object goes) and starts from the value it
// finds when it begins to advance, after its delay. Set the ease, delay, name, loops and callbacks on
// the returned handle; its From does not apply here (set the value before starting instead).
// A null graphic or group is logged and starts nothing.
class UiTween {
  public:
    static TweenHandle ColorOf(Graphic* graphic, Color to, double duration);
    static TweenHandle AlphaOf(Graphic* graphic, float to, double duration);
    static TweenHandle AlphaOf(CanvasGroup* group, float to, double duration);
};

}  // namespace engine::ui
