/*
 * Draws a UI draw list with SDL in two passes. Prepare resolves each item into an ItemLook,
 * fetching its picture and working out the pixels it may touch; DrawAreas then clears each
 * requested area and redraws, in list order, the items that reach it. Both passes take an item's
 * geometry from the same helpers (Filled, SourceRegion, PlaceTextLine, ScreenQuad::Place), and
 * must keep doing so, or the bounds would no longer match what is drawn. The current area is kept
 * in area_, which crops upright pictures. EndFrame closes the frame for the caches, so it comes
 * after the drawing.
 */
#include "engine/video/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/services/FreedMemory.h"
#include "engine/services/Log.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiFonts.h"
#include "engine/video/ScreenQuad.h"

namespace engine {

namespace {

constexpr Rgba8 kNoTint{255, 255, 255, 255};

// Rounds to the nearest step: 0.5 gives 127.5 and so 128. Out-of-range colours are clamped first,
// since the cast would wrap.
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

// The part of an upright picture inside the area being drawn (at most the screen), and the matching
// part of its source. SDL's software renderer would scale a picture that crosses the screen's edge
// through a temporary surface as large as the whole picture.
bool CropToArea(SDL_Rect& source, SDL_Rect& target, const ScreenQuad& quad, const PixelBox& area) {
    const int left = std::max(target.x, area.left);
    const int right = std::min(target.x + target.w, area.right);
    const int top = std::max(target.y, area.top);
    const int bottom = std::min(target.y + target.h, area.bottom);
    if (right <= left || bottom <= top) return false;
    // Takes the same share off the source as was cut from the target. A 100-pixel source on a
    // target from -50 to 150, in an area from 0 to 100, loses a quarter at each end and keeps
    // pixels 25 to 75. A mirrored picture shows its far end first, so the two cuts change places.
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

// Canvas y goes up and SDL's goes down, hence the subtraction from the screen's height. The
// texture coordinates stay zero, as the triangles are drawn without a texture.
SDL_Vertex Corner(const Affine2D& m, Vector2 local, int screenHeight, SDL_Color color) {
    const Vector2 screen = m.Apply(local);
    return {{screen.x, static_cast<float>(screenHeight) - screen.y}, color, {0, 0}};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target)
    : target_(target),
      software_(IsSoftware(target)),
      textures_(target),
      vectorArt_(svg_, target),
      textLines_(ui::UiFonts::library(), target) {}

void Renderer::Draw(const ui::DrawList& list) {
    const std::vector<ItemLook> looks = Prepare(list);
    DrawAreas(list, looks, {screen()});
    EndFrame();
}

std::vector<ItemLook> Renderer::Prepare(const ui::DrawList& list) {
    ReadScreenSize();
    std::vector<ItemLook> looks;
    looks.reserve(list.items.size());
    // One look per item, at the item's own index, which DrawAreas relies on to pair them.
    for (const ui::DrawItem& item : list.items) looks.push_back(Look(item));
    return looks;
}

void Renderer::DrawAreas(const ui::DrawList& list, const std::vector<ItemLook>& looks,
                         const std::vector<PixelBox>& areas) {
    ReadScreenSize();
    const Rgba8 clear = ToRgba8(clearColor_);
    for (const PixelBox& wanted : areas) {
        area_ = wanted.Intersection(screen());
        if (area_.Empty()) continue;
        const SDL_Rect rect{area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top};
        SDL_RenderSetClipRect(target_, &rect);
        // Replaces the old pixels, alpha included; blending a translucent clear colour would let
        // the last frame show through.
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRect(target_, &rect);
        // List order is painting order, so later items cover earlier ones. SetClip runs last, as
        // it changes the renderer's state.
        for (std::size_t i = 0; i < list.items.size() && i < looks.size(); ++i) {
            if (looks[i].bounds.Overlaps(area_) && SetClip(list.items[i], area_))
                DrawOne(list.items[i], looks[i]);
        }
    }
    // The last item's clip would otherwise stay on the SDL renderer and limit whatever draws next.
    SDL_RenderSetClipRect(target_, nullptr);
}

void Renderer::EndFrame() {
    if (forgetUnshown_) {
        vectorArt_.ForgetUndrawn();
        textLines_.ForgetUndrawn();
        // Much was freed at once: the scene's pictures (and the rest of the scene).
        FreedMemory::GiveBackToTheSystem();
        forgetUnshown_ = false;
    }
    vectorArt_.EndFrame();
    textLines_.EndFrame();
    tinted_.EndFrame();
    textures_.DropUnused();
}

void Renderer::ReadScreenSize() {
    SDL_GetRendererOutputSize(target_, &screenWidth_, &screenHeight_);
}

ItemLook Renderer::Look(const ui::DrawItem& item) {
    ItemLook look;
    // A look returned early keeps empty bounds, and since an empty box overlaps nothing, DrawAreas
    // skips the item.
    if (item.color.a <= 0) return look;
    const PixelBox clip = ClipBox(item);
    if (clip.Empty()) return look;
    PixelBox box;
    switch (item.kind) {
        case ui::DrawItem::Kind::Solid:
            box = QuadBox(item.transform, Filled(item, {}).local);
            break;
        case ui::DrawItem::Kind::Sprite:
        case ui::DrawItem::Kind::Texture:
            look.picture = Picture(item);
            if (!look.picture) return look;
            // Asked for here as well as when drawing, so an item outside the redrawn areas still
            // has its copy requested in this frame.
            KeepTinted(look.picture, item.color);
            {
                const Part part = Filled(item, SourceRegion(item));
                box = QuadBox(item.transform, part.local);
                look.stretched = Stretched(*look.picture, part.region, item.transform, part.local);
            }
            break;
        case ui::DrawItem::Kind::Text:
            // look.picture stays null for text, as each line has its own texture. The bounds cover
            // all the lines placed, and one stretched line marks the whole item.
            for (const ui::TextLine& line : item.text.lines) {
                if (const auto placed = PlaceTextLine(item, line)) {
                    KeepTinted(placed->texture, item.color);
                    box = box.Union(QuadBox(item.transform, placed->local));
                    look.stretched =
                        look.stretched || Stretched(*placed->texture, {}, item.transform, placed->local);
                }
            }
            break;
    }
    look.bounds = box.Intersection(clip);
    return look;
}

// The screen, or the part of it the item's clip leaves.
PixelBox Renderer::ClipBox(const ui::DrawItem& item) const {
    if (!item.clip) return screen();
    const Rect& clip = *item.clip;
    // NaN would pass through the clamp below and reach lround, so a clip with any non-finite value
    // hides the item.
    for (float value : {clip.x, clip.y, clip.width, clip.height}) {
        if (!std::isfinite(value)) return {};
    }
    // Clamped before rounding, so that the int cannot overflow. On a screen 600 high, a clip with
    // y 100 and height 50 spans rows 450 to 500.
    auto edge = [](double at, int size) {
        return static_cast<int>(std::lround(std::clamp<double>(at, 0, size)));
    };
    // SDL counts rows from the top.
    const PixelBox box{edge(clip.x, screenWidth_), screenHeight_ - edge(clip.y + clip.height, screenHeight_),
                       edge(clip.x + clip.width, screenWidth_), screenHeight_ - edge(clip.y, screenHeight_)};
    return box.Empty() ? PixelBox{} : box;
}

// Every pixel a quad may touch: upright ones exactly, turned ones by the box around the turned
// rectangle, with a pixel to spare for the smoothing of SDL's rotation.
PixelBox Renderer::QuadBox(const Affine2D& transform, const Rect& local) const {
    const ScreenQuad quad = ScreenQuad::Place(transform, local, screenHeight_);
    if (quad.Empty()) return {};
    if (quad.angle == 0) return PixelBox{quad.x, quad.y, quad.x + quad.width, quad.y + quad.height};
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
    const double cosine = std::fabs(std::cos(quad.angle * kRadiansPerDegree));
    const double sine = std::fabs(std::sin(quad.angle * kRadiansPerDegree));
    // Half the extent of the turned rectangle, plus two pixels. A 100x20 quad turned by 90 degrees
    // gets 20 / 2 + 2 = 12 across and 100 / 2 + 2 = 52 down from its centre.
    const double halfWidth = (quad.width * cosine + quad.height * sine) / 2 + 2;
    const double halfHeight = (quad.width * sine + quad.height * cosine) / 2 + 2;
    const double centreX = quad.x + quad.width / 2.0;
    const double centreY = quad.y + quad.height / 2.0;
    auto clamp = [](double at) { return static_cast<int>(std::clamp(at, -1e9, 1e9)); };
    return {clamp(std::floor(centreX - halfWidth)), clamp(std::floor(centreY - halfHeight)),
            clamp(std::ceil(centreX + halfWidth)), clamp(std::ceil(centreY + halfHeight))};
}

// The picture a sprite or texture item is drawn from; vector art is rasterized at the quad's size.
std::shared_ptr<const PictureTexture> Renderer::Picture(const ui::DrawItem& item) {
    if (item.kind == ui::DrawItem::Kind::Texture) {
        if (!item.texture) return nullptr;
        if (!item.texture->image) ReportMissing("texture '" + item.texture->name + "' has no pixels");
        return textures_.Get(item.texture->image);
    }
    if (!item.sprite) return nullptr;
    const Sprite& sprite = *item.sprite;
    if (!sprite.isVector()) {
        if (!sprite.image) ReportMissing("sprite '" + sprite.name + "' has no picture");
        return textures_.Get(sprite.image);
    }
    // The whole quad's size, not the filled part's, so that a fill in progress reuses one raster.
    const ScreenQuad whole = ScreenQuad::Place(item.transform, item.rect, screenHeight_);
    if (whole.Empty()) return nullptr;
    return vectorArt_.Get(sprite, whole.width, whole.height);
}

// The result is dropped: the call is for its effect on the tinted_ cache. GPU renderers and plain
// white need no copy, as in DrawPicture.
void Renderer::KeepTinted(const std::shared_ptr<const PictureTexture>& picture, Color color) {
    if (software_ && ToRgba8(color) != kNoTint) tinted_.Get(picture, ToRgba8(color));
}

void Renderer::DrawOne(const ui::DrawItem& item, const ItemLook& look) {
    switch (item.kind) {
        case ui::DrawItem::Kind::Solid:
            DrawSolid(item);
            break;
        case ui::DrawItem::Kind::Sprite:
        case ui::DrawItem::Kind::Texture:
            DrawPictureItem(item, look);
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
    // The filled part, not the whole rectangle. Corners go round it in order, so the two triangles
    // share the diagonal from the first to the third.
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

void Renderer::DrawPictureItem(const ui::DrawItem& item, const ItemLook& look) {
    if (!look.picture) return;
    const Part part = Filled(item, SourceRegion(item));
    DrawPicture(look.picture, part.region, part.local, item.transform, item.color);
}

// The part of the picture an item shows: the uv rectangle of a texture or a bitmap sprite (a patch
// of a sliced image), else all of it.
Renderer::Region Renderer::SourceRegion(const ui::DrawItem& item) {
    const bool bitmapSprite =
        item.kind == ui::DrawItem::Kind::Sprite && item.sprite && !item.sprite->isVector();
    if (item.kind != ui::DrawItem::Kind::Texture && !bitmapSprite) return {};
    // uv is measured from the bottom-left corner, regions from the top-left.
    const Rect& uv = item.uv;
    // A uv of x 0, y 0.75, width 0.5 and height 0.25 is the left half of the top quarter: left 0,
    // top 0, right 0.5, bottom 0.25.
    return {Mathf::Clamp01(uv.x), Mathf::Clamp01(1 - uv.y - uv.height), Mathf::Clamp01(uv.x + uv.width),
            Mathf::Clamp01(1 - uv.y)};
}

Renderer::SourceRect Renderer::Source(const PictureTexture& picture, Region region) {
    // Edges are rounded, not sizes, so neighbouring regions meet without a gap: in a 10-pixel
    // picture split at 0.25 the edge is 3 for both, giving widths 3 and 7.
    const int left = static_cast<int>(std::lround(region.left * picture.Width()));
    const int top = static_cast<int>(std::lround(region.top * picture.Height()));
    return {left, top, static_cast<int>(std::lround(region.right * picture.Width())) - left,
            static_cast<int>(std::lround(region.bottom * picture.Height())) - top};
}

bool Renderer::Stretched(const PictureTexture& picture, Region region, const Affine2D& transform,
                         const Rect& local) const {
    const ScreenQuad quad = ScreenQuad::Place(transform, local, screenHeight_);
    const SourceRect source = Source(picture, region);
    // Turned pictures never count, whatever their scale. A 64x64 source on a 64x64 quad does not
    // either; on 96x64 it does.
    return quad.angle == 0 && (source.w != quad.width || source.h != quad.height);
}

std::optional<Renderer::PlacedLine> Renderer::PlaceTextLine(const ui::DrawItem& item,
                                                            const ui::TextLine& line) {
    const ui::TextBlock& block = item.text;
    if (block.fontSize <= 0) return std::nullopt;
    // Glyphs are rendered at the size they appear on screen, so text stays sharp on a scaled canvas.
    const double scale = std::hypot(item.transform.c, item.transform.d);
    if (!std::isfinite(scale)) return std::nullopt;
    // Capped before rounding, which keeps the int in range. Size 20 at scale 1.5 gives 30 pixels;
    // size 1000 at scale 1 gives 512.
    const int pixelSize = static_cast<int>(std::lround(std::min(block.fontSize * scale, kLargestTextPixels)));
    if (pixelSize <= 0) return std::nullopt;
    auto texture = textLines_.Get({line.text, block.fontFamily, block.style, pixelSize});
    if (!texture) return std::nullopt;
    // From the rounded pixel size, not the scale, so the line keeps its size in canvas units: 15
    // at scale 1.5 renders at 23 pixels, and dividing by 23 / 15 undoes that rounding.
    const float pixelsPerUnit = static_cast<float>(pixelSize) / static_cast<float>(block.fontSize);
    const float width = static_cast<float>(texture->Width()) / pixelsPerUnit;
    const float height = static_cast<float>(texture->Height()) / pixelsPerUnit;
    // Rectangles start at their bottom edge, so the line's height is taken off its top. The
    // texture is moved from here, after its size was read.
    return PlacedLine{std::move(texture), {line.topLeft.x, line.topLeft.y - height, width, height}};
}

void Renderer::DrawTextLine(const ui::DrawItem& item, const ui::TextLine& line) {
    if (auto placed = PlaceTextLine(item, line)) {
        DrawPicture(placed->texture, {}, placed->local, item.transform, item.color);
    }
}

Renderer::Part Renderer::Filled(const ui::DrawItem& item, Region region) {
    const float amount = Mathf::Clamp01(item.fillAmount);
    Part part{item.rect, region};
    if (amount >= 1) return part;
    // The source is cut with the rectangle, so a partly filled picture is cut off, not squeezed.
    // With x 10, width 100 and amount 0.25, a Left fill spans 10 to 35 and the first quarter of
    // the region; the other origin spans 85 to 110 and the last quarter.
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

void Renderer::DrawPicture(const std::shared_ptr<const PictureTexture>& picture, Region region,
                           const Rect& local, const Affine2D& transform, Color color) {
    const ScreenQuad quad = ScreenQuad::Place(transform, local, screenHeight_);
    if (quad.Empty()) return;
    const SourceRect part = Source(*picture, region);
    SDL_Rect source{part.x, part.y, part.w, part.h};
    SDL_Rect target{quad.x, quad.y, quad.width, quad.height};
    if (source.w <= 0 || source.h <= 0) return;
    // Turned pictures are not cropped; the clip rectangle set by SetClip holds them to the area.
    if (quad.angle == 0 && !CropToArea(source, target, quad, area_)) return;
    Rgba8 tint = ToRgba8(color);
    const PictureTexture* drawn = picture.get();
    if (software_ && tint != kNoTint) {
        // Without its tinted copy the picture is modulated as on a GPU: slower, the same to the eye.
        if (const auto tinted = tinted_.Get(picture, tint)) {
            // The copy already has the tint in it, so modulating again would apply it twice. Its
            // own opaque() then decides between copying and blending.
            drawn = tinted.get();
            tint = kNoTint;
        }
    }
    SDL_Texture* texture = drawn->texture();
    // SDL keeps these settings on the texture, and one texture may serve several items, so each
    // draw sets them anew.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // Copying is much cheaper than blending. Turned and mirrored pictures go through SDL's rotation,
    // which needs blending for the corners it adds.
    const bool copy =
        drawn->opaque() && tint.a == 255 && quad.angle == 0 && !quad.flipHorizontal && !quad.flipVertical;
    SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const int flip =
        (quad.flipHorizontal ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipVertical ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(target_, texture, &source, &target, quad.angle, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
}

// False when the item's clip leaves nothing of the area to draw.
bool Renderer::SetClip(const ui::DrawItem& item, const PixelBox& area) {
    // Cut to the area as well as to the item's clip, so that redrawing one area cannot touch
    // pixels outside it. Each call replaces the clip of the item before.
    const PixelBox clip = ClipBox(item).Intersection(area);
    if (clip.Empty()) return false;
    const SDL_Rect rect{clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top};
    SDL_RenderSetClipRect(target_, &rect);
    return true;
}

void Renderer::ReportMissing(const std::string& what) {
    // insert tells whether the text is new, so a picture missing in every frame is logged once.
    if (reported_.insert(what).second) Log::Error("Renderer: " + what);
}

}  // namespace engine
