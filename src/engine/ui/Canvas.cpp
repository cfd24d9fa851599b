/*
 * Finds the canvas that governs an object and fits a root canvas to the screen. The root test, the
 * root lookup and the scale factor build on the upward walk in Of, so a nested canvas reports its
 * root's scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/services/Log.h"
#include "engine/ui/CanvasScaler.h"

namespace engine::ui {

namespace {

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float SafeDivide(float a, float b) {
    // A zero parent scale cannot be cancelled out, so the value stays undivided.
    return b == 0 ? a : a / b;
}

}  // namespace

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (Canvas* canvas : o->GetComponents<Canvas>()) {
            if (canvas->enabled()) return canvas;
        }
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject()->parent();
    return !parent || !Of(*parent);
}

Canvas* Canvas::rootCanvas() const {
    // The walk ends because each step reaches a canvas strictly higher up.
    Canvas* root = const_cast<Canvas*>(this);
    while (!root->isRootCanvas()) root = Of(*root->gameObject()->parent());
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFor(ScreenSize()) : 1;
}

void Canvas::FitToScreen() {
    RectTransform* rect = rectTransform();
    if (!rect || !isRootCanvas()) return;
    const Vector2 screen = ScreenSize();
    const float scale = scaleFactor();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    // A 1920 x 1080 screen at scale 1.5 gives a 1280 x 720 rectangle.
    rect->sizeDelta = screen / scale;
    const Transform* parent = rect->parent();
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    // Cancels the parent's scale: a scale of 2 under a parent scaled by 4 needs a local 0.5.
    rect->SetLocalScale({SafeDivide(scale, parentScale.x), SafeDivide(scale, parentScale.y), 1});
    rect->SetRotation(0);
    // The centred pivot makes this the screen's middle; z is kept.
    rect->SetPosition({screen.x / 2, screen.y / 2, rect->position().z});
}

void Canvas::Awake() {
    if (!rectTransform()) Log::Error("Canvas [" + name() + "] needs a RectTransform");
}

void Canvas::OnEnable() {
    FitToScreen();
}

}  // namespace engine::ui
