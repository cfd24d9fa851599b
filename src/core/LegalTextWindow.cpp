#include "core/LegalTextWindow.h"

#include "core/LocalizationManager.h"
#include "core/Utils.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"

namespace RiloCore {

void LegalTextWindow::Start() {
    std::string path = _resource;
    if (const auto* localization = LocalizationManager::instance()) {
        const std::string translated = _resource + "_" + localization->languageCode();
        if (engine::Resources::Exists(translated)) path = translated;
    }
    const auto asset = Utils::LoadFromResources<engine::TextAsset>(path);
    if (asset && text) text->text = asset->text;
}

void LegalTextWindow::CloseWindow() {
    Window::CloseWindow();
    CloseWindowEnd();
}

}  // namespace RiloCore
