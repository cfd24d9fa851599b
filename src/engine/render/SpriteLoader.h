#pragma once

namespace engine {

class SvgRasterizer;

// Lets Resources::Load<Sprite> find pictures: ".svg" files stay vector art at their natural size,
// ".png" files become pixels.
void RegisterSpriteLoader(SvgRasterizer& rasterizer);

}  // namespace engine
