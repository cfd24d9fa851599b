#pragma once

#include "game/BubbleDragDropItem.h"

namespace MatchTools {

// A tool of the panel, hung on the wall where its shape is painted.
class MatchToolsDragDropItem : public Farm::BubbleDragDropItem {
  public:
    static constexpr const char* PICK_UP_SOUND = "Pick Up Tool";
    static constexpr const char* HANG_SOUND = "Hang Tool Success";
    static constexpr const char* WRONG_SOUND = "Hang Tool Wrong";

  protected:
    void OnItemPointerDown() override;
    void OnBeginSnapToDropZone(RiloCore::DropZone& dropZone) override;
    void OnFailedToMatchDropZone() override;
};

}  // namespace MatchTools
