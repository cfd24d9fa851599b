// Rasterizes an SVG file to a PNG with the game's own rasterizer, to look at art while drawing it.
// Usage: svgpreview IN.svg OUT.png [WIDTH [HEIGHT]]
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/render/PngCodec.h"
#include "engine/render/SvgRasterizer.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: svgpreview IN.svg OUT.png [WIDTH [HEIGHT]]\n");
        return 2;
    }
    engine::SvgRasterizer rasterizer;
    const auto natural = rasterizer.NaturalSize(argv[1]);
    if (!natural) return 1;
    const int width = argc > 3 ? std::stoi(argv[3]) : static_cast<int>(std::lround(natural->width));
    const int height = argc > 4 ? std::stoi(argv[4])
                                : static_cast<int>(std::lround(natural->height * width / natural->width));
    const auto image = rasterizer.Rasterize(argv[1], width, height);
    return image && engine::PngCodec::SavePng(argv[2], *image) ? 0 : 1;
}
