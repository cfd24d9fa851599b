/*
 * Wraps an SDL_ttf font: Open loads it, the object owns the handle until its destructor closes it,
 * and the other methods measure or draw with it. A Font is created only after a successful load,
 * so the methods use the handle without checking it. Fonts have to be destroyed before SDL_ttf
 * shuts down.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <utility>

#include "engine/render/SurfaceToImage.h"
#include "engine/services/Log.h"

namespace engine {

struct Font::Impl {
    TTF_Font* font;
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Font::~Font() {
    TTF_CloseFont(impl_->font);
}

std::unique_ptr<Font> Font::Open(const std::string& path, int pixelSize) {
    // At SDL_ttf's default 72 dpi a point is a pixel.
    TTF_Font* font = pixelSize > 0 ? TTF_OpenFont(path.c_str(), pixelSize) : nullptr;
    if (!font) {
        // With a size of 0 or less SDL_ttf was not called, so its error text would be unrelated.
        const std::string reason = pixelSize > 0 ? TTF_GetError() : "not a valid size";
        Log::Error("Font: cannot open '" + path + "' at " + std::to_string(pixelSize) + " px: " + reason);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<Font>(new Font(std::make_unique<Impl>(Impl{font})));
}

bool Font::Provides(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(impl_->font, codepoint) != 0;
}

int Font::Advance(char32_t codepoint) const {
    int advance = 0;
    if (TTF_GlyphMetrics32(impl_->font, codepoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        return 0;
    return advance;
}

int Font::Ascent() const {
    return TTF_FontAscent(impl_->font);
}

int Font::Descent() const {
    // SDL_ttf gives the descent as a negative offset from the baseline, such as -5, turned here
    // into 5.
    return std::abs(TTF_FontDescent(impl_->font));
}

int Font::LineSkip() const {
    return TTF_FontLineSkip(impl_->font);
}

int Font::MeasureWidth(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    int width = 0;
    // A string_view need not end in a null character, which the C call relies on.
    const std::string text(utf8);
    if (TTF_SizeUTF8(impl_->font, text.c_str(), &width, nullptr) != 0) return 0;
    return width;
}

Image Font::Render(std::string_view utf8, Rgba8 color) const {
    if (utf8.empty()) return {};
    const std::string text(utf8);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(impl_->font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (!surface) {
        Log::Error(std::string("Font: cannot render text: ") + TTF_GetError());
        return {};
    }
    Image image = ImageFromSurface(surface);
    SDL_FreeSurface(surface);
    // The text was drawn opaque, so its coverage is scaled here: coverage 200 with color.a 128
    // gives 200 * 128 / 255 = 100.
    if (color.a != 255) {
        for (int y = 0; y < image.Height(); ++y) {
            std::uint8_t* row = image.Row(y);
            for (int x = 0; x < image.Width(); ++x)
                row[x * 4 + 3] = static_cast<std::uint8_t>(row[x * 4 + 3] * color.a / 255);
        }
    }
    return image;
}

}  // namespace engine
