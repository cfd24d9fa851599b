/*
 * Integer boxes for working out which pixels to draw: testing overlap, joining and cutting. An
 * empty box overlaps nothing and adds nothing to a union.
 */
#pragma once

#include <algorithm>

namespace engine {

// A rectangle of whole screen pixels as SDL counts them: from the top-left corner, right and bottom
// edges excluded.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    constexpr bool operator==(const PixelBox&) const = default;
    constexpr bool Empty() const { return right <= left || bottom <= top; }
    constexpr long Area() const { return Empty() ? 0 : static_cast<long>(right - left) * (bottom - top); }
    constexpr bool Overlaps(const PixelBox& o) const {
        // Strict, as the far edges are excluded: boxes 0 to 10 and 10 to 20 share no pixel.
        return !Empty() && !o.Empty() && o.left < right && left < o.right && o.top < bottom && top < o.bottom;
    }
    constexpr PixelBox Union(const PixelBox& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    constexpr PixelBox Intersection(const PixelBox& o) const {
        const PixelBox box{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                           std::min(bottom, o.bottom)};
        // Boxes that miss each other give the zero box, so that == finds such results equal.
        return box.Empty() ? PixelBox{} : box;
    }
};

}  // namespace engine
