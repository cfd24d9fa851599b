#include "engine/video/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/services/Log.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiFonts.h"
#include "engine/video/ScreenQuad.h"

namespace engine {

namespace {

constexpr Rgba8 kNoTint{255, 255, 255, 255};

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(value) * 255));
}

Rgba8 ToRgba8(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Larger text is rendered at this size and scaled up.
constexpr double kLargestTextPixels = 512;

// The part of an upright picture that is on screen, and the matching part of its source. SDL's
// software renderer would scale a picture that crosses the screen's edge through a temporary surface
// as large as the whole picture.
bool CropToScreen(SDL_Rect& source, SDL_Rect& target, const ScreenQuad& quad, int screenWidth,
                  int screenHeight) {
    const int left = std::max(target.x, 0);
    const int right = std::min(target.x + target.w, screenWidth);
    const int top = std::max(target.y, 0);
    const int bottom = std::min(target.y + target.h, screenHeight);
    if (right <= left || bottom <= top) return false;
    auto crop = [](int& start, int& size, double cutBefore, double cutAfter, bool mirrored) {
        if (mirrored) std::swap(cutBefore, cutAfter);
        const double from = start + cutBefore * size;
        const double to = start + size - cutAfter * size;
        start = static_cast<int>(std::lround(from));
        size = static_cast<int>(std::lround(to)) - start;
    };
    crop(source.x, source.w, static_cast<double>(left - target.x) / target.w,
         static_cast<double>(target.x + target.w - right) / target.w, quad.flipHorizontal);
    crop(source.y, source.h, static_cast<double>(top - target.y) / target.h,
         static_cast<double>(target.y + target.h - bottom) / target.h, quad.flipVertical);
    target = {left, top, right - left, bottom - top};
    return source.w > 0 && source.h > 0;
}

SDL_Vertex Corner(const Affine2D& m, Vector2 local, int screenHeight, SDL_Color color) {
    const Vector2 screen = m.Apply(local);
    return {{screen.x, static_cast<float>(screenHeight) - screen.y}, color, {0, 0}};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target)
    : target_(target),
      software_(IsSoftware(target)),
      textures_(target),
      vectorArt_(svg_),
      textLines_(ui::UiFonts::library()) {}

void Renderer::Draw(const ui::DrawList& list) {
    SDL_GetRendererOutputSize(target_, &screenWidth_, &screenHeight_);
    SDL_RenderSetClipRect(target_, nullptr);
    const Rgba8 clear = ToRgba8(clearColor_);
    SDL_SetRenderDrawColor(target_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(target_);
    for (const ui::DrawItem& item : list.items) {
        if (item.color.a > 0 && SetClip(item)) DrawOne(item);
    }
    SDL_RenderSetClipRect(target_, nullptr);
    vectorArt_.EndFrame();
    textLines_.EndFrame();
    tinted_.EndFrame();
    textures_.DropUnused();
}

void Renderer::DrawOne(const ui::DrawItem& item) {
    switch (item.kind) {
        case ui::DrawItem::Kind::Solid:
            DrawSolid(item);
            break;
        case ui::DrawItem::Kind::Sprite:
            DrawSprite(item);
            break;
        case ui::DrawItem::Kind::Texture:
            DrawTexture(item);
            break;
        case ui::DrawItem::Kind::Text:
            for (const ui::TextLine& line : item.text.lines) DrawTextLine(item, line);
            break;
    }
}

void Renderer::DrawSolid(const ui::DrawItem& item) {
    const Part part = Filled(item, {});
    const ScreenQuad quad = ScreenQuad::Place(item.transform, part.local, screenHeight_);
    if (quad.Empty()) return;
    const Rgba8 color = ToRgba8(item.color);
    const bool upright = quad.angle == 0;
    SDL_SetRenderDrawBlendMode(target_, upright && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
    if (upright) {
        const SDL_Rect rect{quad.x, quad.y, quad.width, quad.height};
        SDL_RenderFillRect(target_, &rect);
        return;
    }
    // Turned: two triangles through the exact corners.
    const SDL_Color vertexColor{color.r, color.g, color.b, color.a};
    const Rect& r = part.local;
    const SDL_Vertex corners[] = {
        Corner(item.transform, {r.x, r.y}, screenHeight_, vertexColor),
        Corner(item.transform, {r.x + r.width, r.y}, screenHeight_, vertexColor),
        Corner(item.transform, {r.x + r.width, r.y + r.height}, screenHeight_, vertexColor),
        Corner(item.transform, {r.x, r.y + r.height}, screenHeight_, vertexColor),
    };
    const int triangles[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(target_, nullptr, corners, 4, triangles, 6);
}

void Renderer::DrawSprite(const ui::DrawItem& item) {
    if (!item.sprite) return;
    const Sprite& sprite = *item.sprite;
    std::shared_ptr<const Image> picture;
    if (sprite.isVector()) {
        // The whole quad's size, not the filled part's, so that a fill in progress reuses one raster.
        const ScreenQuad whole = ScreenQuad::Place(item.transform, item.rect, screenHeight_);
        if (whole.Empty()) return;
        picture = vectorArt_.Get(sprite, whole.width, whole.height);
    } else {
        picture = sprite.image;
        if (!picture) ReportMissing("sprite '" + sprite.name + "' has no picture");
    }
    if (!picture) return;
    const Part part = Filled(item, {});
    DrawPicture(std::move(picture), part.region, part.local, item.transform, item.color);
}

void Renderer::DrawTexture(const ui::DrawItem& item) {
    if (!item.texture) return;
    if (!item.texture->image) {
        ReportMissing("texture '" + item.texture->name + "' has no pixels");
        return;
    }
    // uv is measured from the bottom-left corner, regions from the top-left.
    const Rect& uv = item.uv;
    const Region shown{Mathf::Clamp01(uv.x), Mathf::Clamp01(1 - uv.y - uv.height),
                       Mathf::Clamp01(uv.x + uv.width), Mathf::Clamp01(1 - uv.y)};
    const Part part = Filled(item, shown);
    DrawPicture(item.texture->image, part.region, part.local, item.transform, item.color);
}

void Renderer::DrawTextLine(const ui::DrawItem& item, const ui::TextLine& line) {
    const ui::TextBlock& block = item.text;
    if (block.fontSize <= 0) return;
    // Glyphs are rendered at the size they appear on screen, so text stays sharp on a scaled canvas.
    const double scale = std::hypot(item.transform.c, item.transform.d);
    if (!std::isfinite(scale)) return;
    const int pixelSize = static_cast<int>(std::lround(std::min(block.fontSize * scale, kLargestTextPixels)));
    if (pixelSize <= 0) return;
    auto image = textLines_.Get({line.text, block.fontFamily, block.style, pixelSize});
    if (!image) return;
    const float pixelsPerUnit = static_cast<float>(pixelSize) / static_cast<float>(block.fontSize);
    const float width = static_cast<float>(image->Width()) / pixelsPerUnit;
    const float height = static_cast<float>(image->Height()) / pixelsPerUnit;
    const Rect local{line.topLeft.x, line.topLeft.y - height, width, height};
    DrawPicture(std::move(image), {}, local, item.transform, item.color);
}

Renderer::Part Renderer::Filled(const ui::DrawItem& item, Region region) {
    const float amount = Mathf::Clamp01(item.fillAmount);
    Part part{item.rect, region};
    if (amount >= 1) return part;
    const float shown = (region.right - region.left) * amount;
    part.local.width *= amount;
    if (item.fillOrigin == ui::FillOrigin::Left) {
        part.region.right = region.left + shown;
    } else {
        part.local.x += item.rect.width - part.local.width;
        part.region.left = region.right - shown;
    }
    return part;
}

void Renderer::DrawPicture(std::shared_ptr<const Image> picture, Region region, const Rect& local,
                           const Affine2D& transform, Color color) {
    const ScreenQuad quad = ScreenQuad::Place(transform, local, screenHeight_);
    if (quad.Empty()) return;
    const int left = static_cast<int>(std::lround(region.left * picture->Width()));
    const int top = static_cast<int>(std::lround(region.top * picture->Height()));
    SDL_Rect source{left, top, static_cast<int>(std::lround(region.right * picture->Width())) - left,
                    static_cast<int>(std::lround(region.bottom * picture->Height())) - top};
    SDL_Rect target{quad.x, quad.y, quad.width, quad.height};
    if (source.w <= 0 || source.h <= 0) return;
    if (quad.angle == 0 && !CropToScreen(source, target, quad, screenWidth_, screenHeight_)) return;
    Rgba8 tint = ToRgba8(color);
    if (software_ && tint != kNoTint) {
        picture = tinted_.Get(picture, tint);
        tint = kNoTint;
    }
    const TextureCache::Uploaded uploaded = textures_.Get(picture);
    if (!uploaded.texture) return;
    SDL_SetTextureColorMod(uploaded.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(uploaded.texture, tint.a);
    // Copying is much cheaper than blending. Turned and mirrored pictures go through SDL's rotation,
    // which needs blending for the corners it adds.
    const bool copy =
        uploaded.opaque && tint.a == 255 && quad.angle == 0 && !quad.flipHorizontal && !quad.flipVertical;
    SDL_SetTextureBlendMode(uploaded.texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const int flip =
        (quad.flipHorizontal ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipVertical ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(target_, uploaded.texture, &source, &target, quad.angle, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
}

// False when the clip leaves nothing to draw.
bool Renderer::SetClip(const ui::DrawItem& item) {
    if (!item.clip) {
        SDL_RenderSetClipRect(target_, nullptr);
        return true;
    }
    const Rect& clip = *item.clip;
    for (float value : {clip.x, clip.y, clip.width, clip.height}) {
        if (!std::isfinite(value)) return false;
    }
    auto edge = [](double at, int size) {
        return static_cast<int>(std::lround(std::clamp<double>(at, 0, size)));
    };
    const int left = edge(clip.x, screenWidth_);
    const int right = edge(clip.x + clip.width, screenWidth_);
    // SDL counts rows from the top.
    const int top = screenHeight_ - edge(clip.y + clip.height, screenHeight_);
    const int bottom = screenHeight_ - edge(clip.y, screenHeight_);
    if (right <= left || bottom <= top) return false;
    const SDL_Rect rect{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(target_, &rect);
    return true;
}

void Renderer::ReportMissing(const std::string& what) {
    if (reported_.insert(what).second) Log::Error("Renderer: " + what);
}

}  // namespace engine
