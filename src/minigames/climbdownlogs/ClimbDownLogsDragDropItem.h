#pragma once

#include "drag/DragDropItem.h"

namespace ClimbDownLogs {

// A log of a pile: it waits in the panel at its own size and goes back into its gap.
class ClimbDownLogsDragDropItem : public RiloCore::DragDropItem {
  public:
    static constexpr const char* PICK_UP_SOUND = "Pick Up Log";
    static constexpr const char* FIT_SOUND = "Log Success";
    static constexpr const char* NO_FIT_SOUND = "Log No Success";

  protected:
    float GetBigImageAsThumbScale() const override { return 1; }
    void OnItemPointerDown() override;
    void OnBeginSnapToDropZone(RiloCore::DropZone& dropZone) override;
    void OnFailedToMatchDropZone() override;
};

}  // namespace ClimbDownLogs
