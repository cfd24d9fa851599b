#pragma once

#include "core/OverlayCanvasLayout.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace RiloCore {

// The home screen's overlay canvas. It is made once the screen has finished sliding in, so that it
// does not sit still over a moving screen.
class HomeLayout : public OverlayCanvasLayout {
  public:
    // The newest home layout; null when there is none.
    static HomeLayout* Instance() { return _instance.get(); }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine CreateCanvasAfterTheMove();

    static inline engine::Ref<HomeLayout> _instance;
};

}  // namespace RiloCore
