/*
 * Turns a family, style and pixel size into a cached font: the table gives the path, and Open
 * loads each pair of path and size once.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include "engine/services/Log.h"

namespace engine {

FontLibrary::FontLibrary(FontTable table) : table_(std::move(table)) {
    // SDL_ttf counts its initializations, so several libraries may coexist.
    initialized_ = TTF_Init() == 0;
    if (!initialized_)
        Log::Error(std::string("FontLibrary: cannot start the font renderer: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Members outlive the destructor body, so the fonts are closed explicitly here, before
    // TTF_Quit ends the library they need.
    fonts_.clear();
    if (initialized_) TTF_Quit();
}

const Font* FontLibrary::Get(std::string_view family, FontStyle style, int pixelSize) {
    const auto path = table_.PathOf(family, style);
    if (!path) {
        Log::Error("FontLibrary: no font family '" + std::string(family) + "'");
        return nullptr;
    }
    return Open(*path, pixelSize);
}

const Font* FontLibrary::Open(const std::string& path, int pixelSize) {
    if (!initialized_) return nullptr;
    const auto key = std::make_pair(path, pixelSize);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();
    // Styles that fall back to one file share an entry. Returned pointers stay valid as the map
    // grows, because each font has its own allocation.
    return fonts_.emplace(key, Font::Open(path, pixelSize)).first->second.get();
}

}  // namespace engine
