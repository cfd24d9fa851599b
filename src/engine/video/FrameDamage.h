#pragma once

#include <memory>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/video/PixelBox.h"

namespace engine {

class PictureTexture;

// How one draw item shows on screen this frame, as the renderer resolved it.
struct ItemLook {
    // Every pixel the item may touch, clip included; empty when it draws nothing.
    PixelBox bounds;
    // The texture it is drawn from (the raster chosen for vector art, a texture's current frame), kept
    // so that its address cannot come back for another picture while it is compared against.
    std::shared_ptr<const PictureTexture> picture;
    // Drawn upright and stretched: such a picture cut at an area's edge would sample its pixels a
    // little differently from the whole one, so an area that reaches it grows to take it whole.
    bool stretched = false;
};

// Finds which parts of the screen a frame changes, by comparing its draw list with the last one drawn.
// Items are matched by their place in the list; where the lists differ in length the items between
// their common beginning and end count as changed. A changed item damages where it was and where it
// is now. The damaged boxes are merged into a few, so that each is redrawn once, and grown over the
// stretched pictures they reach, so that a partly redrawn frame has the pixels of a whole one.
class FrameDamage {
  public:
    static constexpr int kMostAreas = 8;

    // The areas to redraw, none when the frame looks like the last one, the whole screen at the first
    // frame, after Invalidate and when the screen's size changed. Keeps the list as the last one drawn.
    std::vector<PixelBox> Compare(ui::DrawList list, std::vector<ItemLook> looks, int screenWidth,
                                  int screenHeight);
    // The next frame is drawn whole (the screen's contents were lost or are unknown).
    void Invalidate() { valid_ = false; }

    const ui::DrawList& last() const { return last_; }
    const std::vector<ItemLook>& lastLooks() const { return lastLooks_; }

    // Joins overlapping boxes, and boxes whose union covers little more than they do, then the
    // cheapest pairs until at most `most` are left.
    static std::vector<PixelBox> Merge(std::vector<PixelBox> boxes, int most);

  private:
    static std::vector<PixelBox> Grow(std::vector<PixelBox> areas, const std::vector<ItemLook>& looks);

    ui::DrawList last_;
    std::vector<ItemLook> lastLooks_;
    int width_ = 0;
    int height_ = 0;
    bool valid_ = false;
};

}  // namespace engine
