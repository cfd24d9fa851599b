#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
struct ObjectTemplate;
}  // namespace engine

namespace RiloCore {

// Adds a separately made canvas on top of a scene: a copy of canvasTemplate, created below the
// layout's own object, so that it lives and goes with the layout's scene. Derived layouts choose
// when the copy is made.
class OverlayCanvasLayout : public engine::Component {
  public:
    std::shared_ptr<const engine::ObjectTemplate> canvasTemplate;

    // These need the copy: before it is made they do nothing.
    void Show() { SetCanvasVisible(true); }
    void Hide() { SetCanvasVisible(false); }
    void SetCanvasVisible(bool visible);
    // Destroys the copy and then the layout's own object.
    void HideAndDestroy();

    // Null until the copy is made.
    engine::GameObject* canvasInstance() const { return _canvasInstance.get(); }

  protected:
    // A missing template is logged and makes nothing.
    void CreateCanvas();

  private:
    engine::Ref<engine::GameObject> _canvasInstance;
};

}  // namespace RiloCore
