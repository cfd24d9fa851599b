#pragma once

#include "core/OverlayCanvasLayout.h"
#include "engine/core/Ref.h"

namespace RiloCore {

// The end-of-session overlay canvas, made on the layout's first frame.
class EndSessionLayout : public OverlayCanvasLayout {
  public:
    // The newest end-session layout; null when there is none.
    static EndSessionLayout* Instance() { return _instance.get(); }

  protected:
    void Awake() override { _instance = this; }
    void Start() override { CreateCanvas(); }
    void OnDestroy() override;

  private:
    static inline engine::Ref<EndSessionLayout> _instance;
};

}  // namespace RiloCore
