/*
 * Plays a click sound and slides to the scene whose build index follows the active one, so the
 * order of the scenes decides where the button leads.
 */
#include "game/HomePlayButton.h"

#include "core/ScreenLoader.h"
#include "core/SoundManager.h"
#include "engine/core/SceneManager.h"

namespace Home {

void HomePlayButton::OnClick() {
    if (auto* sound = RiloCore::SoundManager::instance()) sound->Play(CLICK_SOUND);
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    RiloCore::ScreenLoader* loader = RiloCore::ScreenLoader::instance();
    // The click has already sounded by now, even when no move can start.
    if (!active || !loader) return;
    loader->MoveToScene(active->buildIndex() + 1, SLIDE_DURATION, RiloCore::ScreenTransition::Slide);
}

}  // namespace Home
