#include "engine/ui/UiTween.h"

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {

// A value tween of the eased ratio from 0 to 1 that reads its starting value on its first step, when
// the tween begins; `apply` gets the start and the ratio. The start is shared because the tween engine
// may run copies of the callback.
template <class Target, class Value>
TweenHandle Fade(Target* target, std::function<Value(const Target&)> read,
                 std::function<void(Target&, const Value& start, float ratio)> apply, double duration) {
    if (!target) {
        Log::Error("UiTween: nothing to fade");
        return {};
    }
    auto start = std::make_shared<std::optional<Value>>();
    Ref<Target> handle(target);
    return Tween::Value(target->gameObject(), 0.f, 1.f, duration, [handle, start, read, apply](float ratio) {
        Target* live = handle.get();
        if (!live) return;
        if (!*start) *start = read(*live);
        apply(*live, **start, ratio);
    });
}

}  // namespace

TweenHandle UiTween::ColorOf(Graphic* graphic, Color to, double duration) {
    return Fade<Graphic, Color>(
        graphic, [](const Graphic& g) { return g.color; },
        [to](Graphic& g, const Color& from, float t) { g.color = Color::Lerp(from, to, t); }, duration);
}

TweenHandle UiTween::AlphaOf(Graphic* graphic, float to, double duration) {
    return Fade<Graphic, float>(
        graphic, [](const Graphic& g) { return g.color.a; },
        [to](Graphic& g, const float& from, float t) { g.color.a = Mathf::Lerp(from, to, t); }, duration);
}

TweenHandle UiTween::AlphaOf(CanvasGroup* group, float to, double duration) {
    return Fade<CanvasGroup, float>(
        group, [](const CanvasGroup& g) { return g.alpha; },
        [to](CanvasGroup& g, const float& from, float t) { g.alpha = Mathf::Lerp(from, to, t); }, duration);
}

}  // namespace engine::ui
