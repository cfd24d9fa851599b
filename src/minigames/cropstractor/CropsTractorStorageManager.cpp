/*
 * Keeps one optional item template per theme in an array indexed by the theme's integer value, and
 * hands out pointers into that array, so a pointer must not outlive this component.
 */
#include "minigames/cropstractor/CropsTractorStorageManager.h"

#include <string>
#include <utility>

#include "engine/services/Log.h"

namespace CropsTractor {

void CropsTractorStorageManager::SetTemplate(Crops::ThemeType theme, engine::ObjectTemplate item) {
    const int index = static_cast<int>(theme);
    // A theme outside the array is dropped here without a log.
    if (index >= 0 && index < Crops::THEME_COUNT) _templates[index] = std::move(item);
}

const engine::ObjectTemplate* CropsTractorStorageManager::GetDragDropItemTemplate(
    Crops::ThemeType theme) const {
    const int index = static_cast<int>(theme);
    if (index >= 0 && index < Crops::THEME_COUNT && _templates[index]) return &*_templates[index];
    engine::Log::Error("CropsTractorStorageManager has no item template for the theme [" +
                       std::to_string(index) + "]");
    return nullptr;
}

}  // namespace CropsTractor
