#include "DrawSystem.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/DrawList.h"
#include "engine/video/VideoBackend.h"

namespace app {

DrawSystem::DrawSystem(engine::VideoBackend& video) : video_(video) {
    // The world owns both this system and the event, so the listener never outlives either.
    engine::SceneManager::sceneUnloaded().Add([this](engine::Scene*) { video_.ForgetUnshownPictures(); });
}

void DrawSystem::RunPhase(engine::FramePhase) {
    drew_ = drawThisFrame_;
    if (drawThisFrame_ && video_.NeedsDrawList()) video_.Draw(engine::ui::BuildDrawList());
    drawThisFrame_ = false;
}

}  // namespace app
