/*
 * Picks the text resource for the current language, puts its content into the text component and
 * aligns it to the reading direction.
 */
#include "core/LegalTextWindow.h"

#include "core/LocalizationManager.h"
#include "core/RTLUtils.h"
#include "core/Utils.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"

namespace RiloCore {

void LegalTextWindow::Start() {
    std::string path = _resource;
    if (const auto* localization = LocalizationManager::instance()) {
        const std::string translated = _resource + "_" + localization->languageCode();
        // With the language code "de", "RiloCore/Text/privacy_de" is tried. If that resource
        // doesn't exist, or there is no localization manager, the path without a suffix stays.
        if (engine::Resources::Exists(translated)) path = translated;
    }
    const auto asset = Utils::LoadFromResources<engine::TextAsset>(path);
    if (!asset || !text) return;
    text->text = asset->text;
    // The column's lines start on the reader's side.
    RTLUtils::Aligned(!LocalizationManager::IsCurrentLanguageRTL(), text.get());
}

void LegalTextWindow::CloseWindow() {
    Window::CloseWindow();
    // The end step is called directly, so closing finishes within this call.
    CloseWindowEnd();
}

}  // namespace RiloCore
