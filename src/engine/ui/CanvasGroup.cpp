/*
 * Combines the settings of the enabled groups that apply to an object. AllGroupsAt climbs from the
 * object to its root and stops at the first group that fails the test; AlphaAt uses that walk to
 * build a product, the other two to get a yes or no. An object with no groups gets alpha 1 and
 * true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeCast.h"

namespace engine::ui {

namespace {

// True when every enabled group on the object and above passes the test.
template <class Test>
bool AllGroupsAt(const GameObject& object, Test test) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& component : o->components()) {
            const auto* group = TypeCast<const CanvasGroup>(component.get());
            if (group && group->enabled() && !test(*group)) return false;
        }
    }
    return true;
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1;
    AllGroupsAt(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha;
        // Passing each group keeps the walk going to the root: 0.5 here and 0.5 on a parent give
        // 0.25.
        return true;
    });
    return alpha;
}

float CanvasGroup::OwnAlpha(const GameObject& object) {
    float alpha = 1;
    for (const auto& component : object.components()) {
        const auto* group = TypeCast<const CanvasGroup>(component.get());
        if (group && group->enabled()) alpha *= group->alpha;
    }
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    return AllGroupsAt(object, [](const CanvasGroup& group) { return group.interactable; });
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    return AllGroupsAt(object, [](const CanvasGroup& group) { return group.blocksRaycasts; });
}

}  // namespace engine::ui
