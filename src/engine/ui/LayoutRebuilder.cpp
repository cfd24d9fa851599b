#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeCast.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root) Rebuild(*root->gameObject());
}

void LayoutRebuilder::Rebuild(GameObject& root) {
    LayoutAxis(root, 0);
    LayoutAxis(root, 1);
}

void LayoutRebuilder::RebuildAll() {
    for (Scene* scene : World::current().scenes().UpdateOrder()) {
        for (GameObject* root : scene->GetRootGameObjects()) Rebuild(*root);
    }
}

void LayoutRebuilder::LayoutAxis(GameObject& object, int axis) {
    if (!object.activeInHierarchy()) return;
    if (object.rectTransform()) {
        // A fitter sizes the object before its group places the children inside it.
        for (const auto& component : object.components()) {
            if (!component->enabled()) continue;
            if (auto* canvas = TypeCast<Canvas>(component.get()); canvas && axis == 0) canvas->FitToScreen();
            if (auto* fitter = TypeCast<ContentSizeFitter>(component.get())) fitter->SetLayoutAlongAxis(axis);
        }
        for (const auto& component : object.components()) {
            auto* group = TypeCast<LayoutGroup>(component.get());
            if (group && group->enabled()) group->SetLayoutAlongAxis(axis);
        }
    }
    for (const auto& child : object.children()) LayoutAxis(*child, axis);
}

}  // namespace engine::ui
