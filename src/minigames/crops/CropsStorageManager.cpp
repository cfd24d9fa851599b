/*
 * Keeps a crop and a box template per theme in an array indexed by the enum's value. SetTemplates
 * fills a slot, and both getters go through Find, which checks the range and the slot and logs
 * what is absent.
 */
#include "minigames/crops/CropsStorageManager.h"

#include <string>
#include <utility>

#include "engine/services/Log.h"

namespace Crops {

void CropsStorageManager::SetTemplates(ThemeType theme, engine::ObjectTemplate crop,
                                       engine::ObjectTemplate box) {
    const int index = static_cast<int>(theme);
    // An index outside 0 to 4 is dropped without a log; setting a theme again replaces its pair.
    if (index < 0 || index >= THEME_COUNT) return;
    _templates[index] = Templates{std::move(crop), std::move(box)};
}

const CropsStorageManager::Templates* CropsStorageManager::Find(ThemeType theme, const char* what) const {
    const int index = static_cast<int>(theme);
    // Points into _templates, so the result must not outlive this manager.
    if (index >= 0 && index < THEME_COUNT && _templates[index]) return &*_templates[index];
    engine::Log::Error(std::string("CropsStorageManager has no ") + what + " template for the theme [" +
                       std::to_string(index) + "]");
    return nullptr;
}

const engine::ObjectTemplate* CropsStorageManager::GetCropTemplate(ThemeType theme) const {
    const Templates* templates = Find(theme, "crop");
    return templates ? &templates->crop : nullptr;
}

const engine::ObjectTemplate* CropsStorageManager::GetCropsBoxTemplate(ThemeType theme) const {
    const Templates* templates = Find(theme, "box");
    return templates ? &templates->box : nullptr;
}

}  // namespace Crops
