#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeCast.h"

namespace engine::ui {

// Finds and calls the handlers of one pointer event among the components of objects.
class ExecuteEvents {
  public:
    template <class Handler>
    static bool HasHandler(const GameObject& object) {
        for (const auto& component : object.components()) {
            if (TypeCast<Handler>(component.get()) && component->isActiveAndEnabled()) return true;
        }
        return false;
    }

    // The object itself or the nearest one above it with an active handler; null when there is none.
    template <class Handler>
    static GameObject* FindHandler(GameObject* start) {
        for (GameObject* o = start; o; o = o->parent()) {
            if (HasHandler<Handler>(*o)) return o;
        }
        return nullptr;
    }

    // Calls call(handler) on every active handler of the object; false when it has none. A handler
    // that an earlier one destroyed or switched off is skipped.
    template <class Handler, class Call>
    static bool Execute(GameObject* target, Call call) {
        if (!target) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& component : target->components()) {
            if (TypeCast<Handler>(component.get()) && component->isActiveAndEnabled()) {
                handlers.emplace_back(component.get());
            }
        }
        for (const Ref<Component>& handler : handlers) {
            if (handler && handler->isActiveAndEnabled()) call(*TypeCast<Handler>(handler.get()));
        }
        return !handlers.empty();
    }
};

}  // namespace engine::ui
