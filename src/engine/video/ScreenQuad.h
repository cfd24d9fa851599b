#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where SDL draws a picture so that it fills a local rectangle mapped to the screen by an affine
// transform: an upright rectangle in SDL's frame (origin top-left, y down), then a turn about its
// centre and mirroring. Shear, which SDL cannot draw, is dropped.
struct ScreenQuad {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double angle = 0;  // degrees, clockwise as seen on screen
    bool flipHorizontal = false;
    bool flipVertical = false;

    bool Empty() const { return width <= 0 || height <= 0; }

    // localToScreen maps local space to screen pixels with the origin at the bottom-left, y up.
    static ScreenQuad Place(const Affine2D& localToScreen, const Rect& local, int screenHeight);
};

}  // namespace engine
