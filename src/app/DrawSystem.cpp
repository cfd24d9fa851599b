#include "DrawSystem.h"

#include "engine/ui/DrawList.h"
#include "engine/video/VideoBackend.h"

namespace farm {

void DrawSystem::RunPhase(engine::FramePhase) {
    drew_ = drawThisFrame_;
    if (drawThisFrame_) video_.Draw(engine::ui::BuildDrawList());
    drawThisFrame_ = false;
}

}  // namespace farm
