#pragma once

#include "engine/render/Image.h"

namespace videorec {

// Scales the picture to fill width x height without stretching it, cutting off what sticks out on
// the two sides (or top and bottom) equally. Each new pixel is the average of the old ones it
// covers, weighted by how much of each it covers and by their alpha.
engine::Image ScaleToCover(const engine::Image& source, int width, int height);

}  // namespace videorec
