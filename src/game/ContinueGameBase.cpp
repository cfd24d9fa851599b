/*
 * Shows the cover at creation, then on start sets the progress and fades the cover away.
 */
#include "game/ContinueGameBase.h"

#include "engine/core/GameObject.h"
#include "game/GraphicFade.h"

namespace Farm {

void ContinueGameBase::Awake() {
    if (_cover) _cover->SetActive(true);
}

void ContinueGameBase::Start() {
    GameBase::Start();
    if (_progressBar) _progressBar->SnapToProgress(STARTING_PROGRESS);
    if (!_cover) return;
    // The callback keeps this reference instead of the controller, and tests it because the cover
    // may be gone by then.
    engine::Ref<engine::GameObject> cover = _cover;
    FadeAlpha(cover.get(), 0, COVER_FADE_DURATION).OnComplete([cover] {
        if (cover) cover->SetActive(false);
    });
}

}  // namespace Farm
