/*
 * Works out which parts of the screen to redraw by comparing this frame's items with the last
 * frame's. Compare collects the bounds of what changed, Merge joins them into a few boxes, and
 * Grow widens those that cut a stretched item. Compare then keeps the list and looks for the next
 * call, so it has to be given the drawn frames in order. `looks` must hold one entry for each
 * item, at the same index.
 */
#include "engine/video/FrameDamage.h"

#include <algorithm>

namespace engine {

namespace {

// Boxes are joined when their union covers at most this many pixels more than they do: one pass over
// the items costs about as much as redrawing that many pixels.
constexpr long kJoinSlackPixels = 64 * 64;
// Beyond this many boxes, finding the best pairs costs more than redrawing their bounding box.
constexpr std::size_t kMostBoxesToSort = 256;

// Compared exactly, so the smallest movement counts as a change.
bool SameTransform(const Affine2D& p, const Affine2D& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

bool SameText(const ui::TextBlock& p, const ui::TextBlock& q) {
    if (p.fontFamily != q.fontFamily || p.style != q.style || p.fontSize != q.fontSize ||
        p.lineHeight != q.lineHeight || p.lines.size() != q.lines.size())
        return false;
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        const ui::TextLine& a = p.lines[i];
        const ui::TextLine& b = q.lines[i];
        if (a.text != b.text || a.topLeft != b.topLeft || a.width != b.width) return false;
    }
    return true;
}

// Whether two items put the same pixels in the same place. Which graphic made an item does not matter.
bool SameLook(const ui::DrawItem& p, const ItemLook& pl, const ui::DrawItem& q, const ItemLook& ql) {
    return p.kind == q.kind && pl.bounds == ql.bounds && pl.picture == ql.picture &&
           SameTransform(p.transform, q.transform) && p.rect == q.rect && p.color == q.color &&
           p.sprite == q.sprite && p.texture == q.texture && p.uv == q.uv && p.fillAmount == q.fillAmount &&
           p.fillOrigin == q.fillOrigin && p.clip == q.clip && SameText(p.text, q.text);
}

// The pixels of the union that neither box covers; the overlap is added back because both areas
// contain it. Two boxes of 10 by 10 side by side, 10 apart, cost 300 - 200 + 0 = 100.
long JoinCost(const PixelBox& a, const PixelBox& b) {
    return a.Union(b).Area() - a.Area() - b.Area() + a.Intersection(b).Area();
}

}  // namespace

std::vector<PixelBox> FrameDamage::Compare(ui::DrawList list, std::vector<ItemLook> looks, int screenWidth,
                                           int screenHeight) {
    const PixelBox screen{0, 0, screenWidth, screenHeight};
    std::vector<PixelBox> damaged;
    if (!valid_ || screenWidth != width_ || screenHeight != height_) {
        damaged.push_back(screen);
    } else {
        const auto& old = last_.items;
        const auto& now = list.items;
        const std::size_t shorter = std::min(old.size(), now.size());
        auto same = [&](std::size_t i, std::size_t j) {
            return SameLook(old[i], lastLooks_[i], now[j], looks[j]);
        };
        if (old.size() == now.size()) {
            for (std::size_t i = 0; i < now.size(); ++i) {
                if (same(i, i)) continue;
                // Both places are needed: where the item was has to be redrawn without it, and
                // where it is now with it.
                damaged.push_back(lastLooks_[i].bounds);
                damaged.push_back(looks[i].bounds);
            }
        } else {
            // Items are matched from both ends; those between are all changed.
            std::size_t head = 0;
            // `tail` stops at shorter - head so that no item is matched twice. From A B C to A X B
            // C, head is 1 and tail 2, which leaves nothing of the old list and only X of the new
            // one.
            std::size_t tail = 0;
            while (head < shorter && same(head, head)) ++head;
            while (tail < shorter - head && same(old.size() - 1 - tail, now.size() - 1 - tail)) ++tail;
            for (std::size_t i = head; i < old.size() - tail; ++i) damaged.push_back(lastLooks_[i].bounds);
            for (std::size_t j = head; j < now.size() - tail; ++j) damaged.push_back(looks[j].bounds);
        }
        for (PixelBox& box : damaged) box = box.Intersection(screen);
    }
    // Grow reads `looks`, so this has to come before they are moved into lastLooks_.
    std::vector<PixelBox> areas = Grow(Merge(std::move(damaged), kMostAreas), looks);
    last_ = std::move(list);
    lastLooks_ = std::move(looks);
    width_ = screenWidth;
    height_ = screenHeight;
    valid_ = true;
    return areas;
}

// An area that touches a stretched item takes in all of it. A grown area can reach an item already
// passed, and merging can make it larger still, so the passes repeat until one changes nothing.
// Skipping a union equal to the area is what lets them end.
std::vector<PixelBox> FrameDamage::Grow(std::vector<PixelBox> areas, const std::vector<ItemLook>& looks) {
    for (bool grown = !areas.empty(); grown;) {
        grown = false;
        for (PixelBox& area : areas) {
            for (const ItemLook& look : looks) {
                if (!look.stretched || !look.bounds.Overlaps(area)) continue;
                const PixelBox whole = area.Union(look.bounds);
                if (whole == area) continue;
                area = whole;
                grown = true;
            }
        }
        if (grown) areas = Merge(std::move(areas), kMostAreas);
    }
    return areas;
}

std::vector<PixelBox> FrameDamage::Merge(std::vector<PixelBox> boxes, int most) {
    std::erase_if(boxes, [](const PixelBox& box) { return box.Empty(); });
    if (boxes.size() > kMostBoxesToSort) {
        PixelBox all;
        for (const PixelBox& box : boxes) all = all.Union(box);
        return {all};
    }
    // Joining two boxes can make the union overlap a third, so go round until nothing joins.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                // Overlapping boxes join at any cost, separate ones only within the slack of 4096
                // pixels.
                if (boxes[i].Overlaps(boxes[j]) || JoinCost(boxes[i], boxes[j]) <= kJoinSlackPixels) {
                    boxes[i] = boxes[i].Union(boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<long>(j));
                    joined = true;
                    j = i;  // the grown box may now reach boxes already passed
                }
            }
        }
    }
    // If there are still too many, the cheapest pair is joined in each round. The limit is at
    // least 1, so two boxes or more remain here and boxes[1] exists.
    while (boxes.size() > static_cast<std::size_t>(std::max(most, 1))) {
        std::size_t bestI = 0;
        std::size_t bestJ = 1;
        long bestCost = JoinCost(boxes[0], boxes[1]);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (const long cost = JoinCost(boxes[i], boxes[j]); cost < bestCost) {
                    bestCost = cost;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        boxes[bestI] = boxes[bestI].Union(boxes[bestJ]);
        // bestJ is above bestI, so erasing it leaves the joined box where it is.
        boxes.erase(boxes.begin() + static_cast<long>(bestJ));
    }
    return boxes;
}

}  // namespace engine
