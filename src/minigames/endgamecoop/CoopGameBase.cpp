/*
 * Writes the troop size to a static field, which outlives the scene change, and then loads the
 * co-op scene: at once without a cover, otherwise when the cover's fade has finished.
 */
#include "minigames/endgamecoop/CoopGameBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/GraphicFade.h"
#include "minigames/endgamecoop/EndGameCoopManager.h"

namespace Farm {

void CoopGameBase::SetCover(engine::GameObject* cover) {
    _cover = cover;
}

void CoopGameBase::ShowEndGameCoop(int walkersAmount) {
    EndGameCoop::EndGameCoopManager::WalkersAmount = walkersAmount;
    const auto load = [] { engine::SceneManager::LoadScene(END_GAME_COOP_SCENE); };
    if (!_cover) {
        load();
        return;
    }
    _cover->SetActive(true);
    FadeAlpha(_cover.get(), 1, COVER_FADE_DURATION).OnComplete(load);
}

}  // namespace Farm
