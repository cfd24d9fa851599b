/*
 * A click plays a sound and then asks the screen loader for the home scene; either step is skipped
 * when its single instance is absent.
 */
#include "core/OpenHomeSceneButton.h"

#include "core/Constants.h"
#include "core/ScreenLoader.h"
#include "core/SoundManager.h"

namespace RiloCore {

void OpenHomeSceneButton::OnClick() {
    if (!_clickable) return;
    if (SoundManager* sounds = SoundManager::instance()) sounds->Play("Swipe Left");
    if (ScreenLoader* loader = ScreenLoader::instance()) {
        loader->MoveToScene(Constants::ScenesNames::Home, ScreenTransitionDirection::Left, SLIDE_DURATION,
                            ScreenTransition::Slide);
    }
}

}  // namespace RiloCore
