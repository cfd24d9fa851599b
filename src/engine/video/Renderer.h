#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/video/FrameDamage.h"
#include "engine/video/PictureTexture.h"
#include "engine/video/PixelBox.h"
#include "engine/video/TextLineCache.h"
#include "engine/video/TextureCache.h"
#include "engine/video/TintedTextureCache.h"
#include "engine/video/VectorArtCache.h"

struct SDL_Renderer;

namespace engine::ui {
struct DrawItem;
struct DrawList;
struct TextLine;
}  // namespace engine::ui

namespace engine {

// Draws the UI's draw list with an SDL renderer: vector art rasterized at the size it is shown at,
// bitmaps and text as they are, each turned, mirrored, tinted, faded, filled and clipped as the item
// says. Every picture is kept once, as a texture. The SDL renderer must outlive this and every
// texture it handed out (in the looks of Prepare).
class Renderer {
  public:
    // The sky behind everything.
    static constexpr Color kSky{0x8f / 255.f, 0xd3 / 255.f, 0xf4 / 255.f, 1};

    explicit Renderer(SDL_Renderer* target);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The whole frame: clears to the clear colour and draws the items back to front, then ends the
    // frame. Presenting is the caller's.
    void Draw(const ui::DrawList& list);

    // Drawing a frame in steps, so that only what changed is redrawn:
    // What each item shows and where it lands, rasterizing art and text it needs.
    std::vector<ItemLook> Prepare(const ui::DrawList& list);
    // Clears each area to the clear colour and draws in it, clipped to it, the items that reach it.
    void DrawAreas(const ui::DrawList& list, const std::vector<ItemLook>& looks,
                   const std::vector<PixelBox>& areas);
    // Once a frame, drawn or not: pictures no frame has shown for a while are forgotten.
    void EndFrame();
    // At the end of the next frame, forgets every picture that frame did not show (a scene went).
    void ForgetUnshownAfterNextFrame() { forgetUnshown_ = true; }
    PixelBox screen() const { return {0, 0, screenWidth_, screenHeight_}; }
    void SetClearColor(Color color) { clearColor_ = color; }

    const VectorArtCache& vectorArt() const { return vectorArt_; }
    const TextLineCache& textLines() const { return textLines_; }
    const TextureCache& textures() const { return textures_; }

  private:
    // Part of a picture, as fractions of its size from the top-left corner.
    struct Region {
        float left = 0, top = 0, right = 1, bottom = 1;
    };
    // What a horizontal fill leaves of the item's rectangle and of the picture region.
    struct Part {
        Rect local;
        Region region;
    };
    struct SourceRect {
        int x, y, w, h;
    };
    // A rendered line of text and the local rectangle it covers.
    struct PlacedLine {
        std::shared_ptr<const PictureTexture> texture;
        Rect local;
    };

    void ReadScreenSize();
    ItemLook Look(const ui::DrawItem& item);
    PixelBox ClipBox(const ui::DrawItem& item) const;
    PixelBox QuadBox(const Affine2D& transform, const Rect& local) const;
    std::shared_ptr<const PictureTexture> Picture(const ui::DrawItem& item);
    // Keeps the tinted copy a software renderer draws, as if it had been drawn this frame.
    void KeepTinted(const std::shared_ptr<const PictureTexture>& picture, Color color);
    void DrawOne(const ui::DrawItem& item, const ItemLook& look);
    void DrawSolid(const ui::DrawItem& item);
    void DrawPictureItem(const ui::DrawItem& item, const ItemLook& look);
    std::optional<PlacedLine> PlaceTextLine(const ui::DrawItem& item, const ui::TextLine& line);
    void DrawTextLine(const ui::DrawItem& item, const ui::TextLine& line);
    void DrawPicture(const std::shared_ptr<const PictureTexture>& picture, Region region, const Rect& local,
                     const Affine2D& transform, Color color);
    static Part Filled(const ui::DrawItem& item, Region region);
    static Region SourceRegion(const ui::DrawItem& item);
    static SourceRect Source(const PictureTexture& picture, Region region);
    bool Stretched(const PictureTexture& picture, Region region, const Affine2D& transform,
                   const Rect& local) const;
    bool SetClip(const ui::DrawItem& item, const PixelBox& area);
    void ReportMissing(const std::string& what);

    SDL_Renderer* target_;
    // SDL's software blitters are slow at tinting, so tinted pictures are drawn from tinted copies.
    bool software_;
    Color clearColor_ = kSky;
    // The output's size in pixels, read at the start of each frame.
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    // The area being redrawn: pictures are cropped to it.
    PixelBox area_;
    TextureCache textures_;
    TintedTextureCache tinted_;
    SvgRasterizer svg_;
    VectorArtCache vectorArt_;
    TextLineCache textLines_;
    std::set<std::string> reported_;
    bool forgetUnshown_ = false;
};

}  // namespace engine
