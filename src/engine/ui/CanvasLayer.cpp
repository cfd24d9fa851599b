#include "engine/ui/CanvasLayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {

// layer: the index of the layer the object draws into, or -1 outside any canvas.
void Collect(const GameObject& object, int layer, std::vector<CanvasLayer>& layers) {
    if (!object.activeInHierarchy()) return;
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->enabled()) return;  // a switched-off canvas hides all it holds
        if (layer < 0 || canvas->overrideSorting) {
            layers.push_back({canvas, {}});
            layer = static_cast<int>(layers.size()) - 1;
        }
    }
    if (layer >= 0) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->enabled()) layers[layer].graphics.push_back(graphic);
        }
    }
    for (const auto& child : object.children()) Collect(*child, layer, layers);
}

}  // namespace

std::vector<CanvasLayer> CanvasLayer::CollectAll() {
    std::vector<CanvasLayer> layers;
    for (const Scene* scene : World::current().scenes().UpdateOrder()) {
        for (const GameObject* root : scene->GetRootGameObjects()) Collect(*root, -1, layers);
    }
    std::stable_sort(layers.begin(), layers.end(), [](const CanvasLayer& a, const CanvasLayer& b) {
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    });
    return layers;
}

}  // namespace engine::ui
