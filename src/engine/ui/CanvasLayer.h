#pragma once

#include <vector>

namespace engine::ui {

class Canvas;
class Graphic;

// The graphics that draw as one: those of a canvas that sorts on its own and of its nested canvases
// that do not, active and enabled, in hierarchy order.
struct CanvasLayer {
    Canvas* canvas = nullptr;
    std::vector<Graphic*> graphics;

    // Every layer of the loaded scenes of the current world, back to front: by sorting order, and in
    // hierarchy order (scenes in load order) among equal orders. Kept until the tree or a canvas's
    // sorting changes, so it holds until then.
    static const std::vector<CanvasLayer>& CollectAll();
};

}  // namespace engine::ui
