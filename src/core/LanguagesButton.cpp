#include "core/LanguagesButton.h"

#include "core/Constants.h"
#include "core/FlagCubeController.h"
#include "core/LocalizationManager.h"
#include "engine/core/SceneManager.h"

namespace RiloCore {

void LanguagesButton::Start() {
    const LocalizationManager* texts = LocalizationManager::instance();
    if (texts) FlagCubeController::ShowPicture(flag.get(), texts->currentCountry().flagAssetName, false);
}

void LanguagesButton::OnClick() {
    // A second tap while the screen opens would stack a second one on it.
    if (engine::SceneManager::GetSceneByName(Constants::ScenesNames::Languages)) return;
    engine::SceneManager::LoadScene(Constants::ScenesNames::Languages, engine::LoadSceneMode::Additive);
}

}  // namespace RiloCore
