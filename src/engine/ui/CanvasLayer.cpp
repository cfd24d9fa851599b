#include "engine/ui/CanvasLayer.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {

// The layers as the tree was at `version`, with what the canvases said then about sorting: a frame
// in which none of it changed takes its layers from here instead of walking every object.
struct Collected {
    const World* world = nullptr;
    uint64_t version = 0;
    std::vector<CanvasLayer> inHierarchyOrder;
    std::vector<std::pair<const Canvas*, bool>> overrides;  // every canvas met, and its overrideSorting
    std::vector<int> orders;                                // each layer's sortingOrder when sorted
    std::vector<CanvasLayer> sorted;

    bool Holds(const World& current) const {
        if (world != &current || version != Lifecycle::treeVersion()) return false;
        return std::all_of(overrides.begin(), overrides.end(),
                           [](const auto& seen) { return seen.first->overrideSorting == seen.second; });
    }
    bool SortedByTodaysOrders() const {
        for (std::size_t i = 0; i < inHierarchyOrder.size(); ++i) {
            if (inHierarchyOrder[i].canvas->sortingOrder != orders[i]) return false;
        }
        return true;
    }
};

// layer: the index of the layer the object draws into, or -1 outside any canvas.
void Collect(const GameObject& object, int layer, Collected& out) {
    if (!object.activeInHierarchy()) return;
    auto& layers = out.inHierarchyOrder;
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->enabled()) return;  // a switched-off canvas hides all it holds
        out.overrides.emplace_back(canvas, canvas->overrideSorting);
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
    for (const auto& child : object.children()) Collect(*child, layer, out);
}

}  // namespace

const std::vector<CanvasLayer>& CanvasLayer::CollectAll() {
    thread_local Collected collected;
    World& world = World::current();
    bool resort = false;
    if (!collected.Holds(world)) {
        collected.inHierarchyOrder.clear();
        collected.overrides.clear();
        collected.orders.clear();
        for (const Scene* scene : world.scenes().UpdateOrder()) {
            for (const GameObject* root : scene->GetRootGameObjects()) Collect(*root, -1, collected);
        }
        collected.world = &world;
        collected.version = Lifecycle::treeVersion();
        resort = true;
    }
    if (resort || !collected.SortedByTodaysOrders()) {
        collected.orders.clear();
        for (const CanvasLayer& layer : collected.inHierarchyOrder)
            collected.orders.push_back(layer.canvas->sortingOrder);
        collected.sorted = collected.inHierarchyOrder;
        std::stable_sort(collected.sorted.begin(), collected.sorted.end(),
                         [](const CanvasLayer& a, const CanvasLayer& b) {
                             return a.canvas->sortingOrder < b.canvas->sortingOrder;
                         });
    }
    return collected.sorted;
}

}  // namespace engine::ui
