/*
 * Lays out object trees in two sweeps, widths and then heights, parents before children. Rebuild
 * walks a subtree recursively, while RebuildAll runs over flat lists kept in a LayoutPlan and
 * gathers them again when the tree version has changed. Both end in LayoutObject, which handles
 * one object on one axis.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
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

namespace {

// Does not ask whether the component is enabled: LayoutObject checks that on each run, so a
// gathered list still fits after one is toggled.
bool TakesPart(const GameObject& object) {
    if (!object.rectTransform()) return false;
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (TypeCast<Canvas>(c) || TypeCast<ContentSizeFitter>(c) || TypeCast<LayoutGroup>(c)) return true;
    }
    return false;
}

// Appends an object before its descendants, the order RebuildAll needs to size parents first. An
// inactive object cuts off its whole subtree.
void Gather(GameObject& object, std::vector<GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    if (TakesPart(object)) out.push_back(&object);
    for (const auto& child : object.children()) Gather(*child, out);
}

}  // namespace

void LayoutRebuilder::RebuildAll(LayoutPlan& plan) {
    // The lists hold raw pointers to objects that were active when gathered, so they are used only
    // while the version matches.
    if (plan.version != Lifecycle::treeVersion()) {
        plan.roots.clear();
        for (Scene* scene : World::current().scenes().UpdateOrder()) {
            for (GameObject* root : scene->GetRootGameObjects()) Gather(*root, plan.roots.emplace_back());
        }
        plan.version = Lifecycle::treeVersion();
    }
    for (const auto& objects : plan.roots) {
        for (int axis = 0; axis < 2; ++axis) {
            for (GameObject* object : objects) LayoutObject(*object, axis);
        }
    }
}

void LayoutRebuilder::LayoutAxis(GameObject& object, int axis) {
    if (!object.activeInHierarchy()) return;
    if (object.rectTransform()) LayoutObject(object, axis);
    for (const auto& child : object.children()) LayoutAxis(*child, axis);
}

// A fitter sizes the object before its group places the children inside it.
void LayoutRebuilder::LayoutObject(GameObject& object, int axis) {
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        // FitToScreen takes no axis, so one call in the width sweep is enough.
        if (auto* canvas = TypeCast<Canvas>(component.get()); canvas && axis == 0) canvas->FitToScreen();
        if (auto* fitter = TypeCast<ContentSizeFitter>(component.get())) fitter->SetLayoutAlongAxis(axis);
    }
    // A separate loop keeps fitters first even when a group stands ahead of the fitter in the
    // component list.
    for (const auto& component : object.components()) {
        auto* group = TypeCast<LayoutGroup>(component.get());
        if (group && group->enabled()) group->SetLayoutAlongAxis(axis);
    }
}

}  // namespace engine::ui
