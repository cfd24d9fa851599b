/*
 * Builds a demo canvas out of small helpers. Place sets a rectangle, Picture and Label build on
 * it, and the Add functions combine these into a background, texts, a layout row, a bar, a sun,
 * particles, a button, draggable pictures and a looping sound. BuildPlayground makes the canvas
 * first because the rest hangs beneath it, then calls the helpers in the child order the scene
 * needs. After that, motion comes from tweens, the animator and the particle system, and input
 * reaches the button's click handler and the drag handlers.
 */
#include "PlaygroundScene.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using namespace engine;
using namespace engine::ui;

std::shared_ptr<const Sprite> Art(const char* name) {
    return Resources::Load<Sprite>(std::string("Art/Playground/") + name);
}

// A picture that follows the finger and lifts a little while held.
class DraggablePicture : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
  public:
    // Moving to the last place among its siblings puts the held picture after the others in the
    // canvas's child order, so it is not covered while it is carried.
    void OnBeginDrag(const PointerEventData&) override {
        transform()->SetAsLastSibling();
        Tween::Scale(gameObject(), {1.15f, 1.15f, 1}, 0.15);
    }
    // Adds the pointer's movement instead of jumping to the pointer, so the picture keeps the spot
    // by which it was grabbed.
    void OnDrag(const PointerEventData& eventData) override {
        transform()->SetPosition(transform()->position() + Vector3(eventData.delta));
    }
    // Returns to a scale of exactly one, whatever scale the lifting tween had reached if the drag
    // was short.
    void OnEndDrag(const PointerEventData&) override {
        Tween::Scale(gameObject(), Vector3::one(), 0.25).SetEase(Ease::OutBack);
    }
};

// Both anchors are the same point, so sizeDelta is the rectangle's whole size and position is an
// offset from that point. For example, anchor {0.5, 1} with position {0, -70} lies 70 units below
// the middle of the parent's top edge.
RectTransform* Place(GameObject* object, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rect = object->rectTransform();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

// The one name serves as both the object's name and the sprite's name under Art/Playground. AddSun
// relies on the first use, since its animation tracks find the picture as "sun". Aspect is
// preserved here, so callers that want the art stretched must switch it off afterwards.
GameObject* Picture(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::CreateUI(name, parent);
    Place(object, anchor, position, size);
    auto* image = object->AddComponent<ui::Image>();
    image->sprite = Art(name);
    image->preserveAspect = true;
    return object;
}

// The box is 900 wide and 1.6 times the font size high, so size 40 gives 64. Labels are no raycast
// targets, which lets a tap on the button's words reach the button.
Text* Label(const char* name, Transform* parent, Vector2 anchor, Vector2 position, const std::string& words,
            int size) {
    GameObject* object = GameObject::CreateUI(name, parent);
    Place(object, anchor, position, {900, size * 1.6f});
    auto* text = object->AddComponent<Text>();
    text->text = words;
    text->font = "Comic Neue";
    text->fontSize = size;
    text->fontStyle = FontStyle::Bold;
    text->alignment = Alignment::MiddleCenter;
    text->color = {0.29f, 0.17f, 0.10f, 1};
    text->raycastTarget = false;
    return text;
}

void AddBackground(Transform* canvas) {
    GameObject* sky = GameObject::CreateUI("Sky", canvas);
    sky->rectTransform()->StretchToParent();
    auto* image = sky->AddComponent<ui::Image>();
    image->sprite = Art("sky");
    image->raycastTarget = false;
}

// The offsets count down from the top edge. The lines of size 40 have boxes 64 high and stand 65
// apart, so they do not touch.
void AddTexts(Transform* canvas) {
    Label("Title", canvas, {0.5f, 1}, {0, -70}, "Playground", 64);
    Label("English", canvas, {0.5f, 1}, {0, -150}, "Hello, little farmer!", 40);
    Label("Hebrew", canvas, {0.5f, 1}, {0, -215}, "שלום, חקלאי קטן!", 40);
    Label("Arabic", canvas, {0.5f, 1}, {0, -280}, "مرحبا أيها المزارع الصغير!", 40);
}

void AddDraggables(Transform* canvas) {
    Picture("chick", canvas, {0.2f, 0.45f}, {0, 0}, {220, 220})->AddComponent<DraggablePicture>();
    Picture("apple", canvas, {0.8f, 0.45f}, {0, 0}, {180, 180})->AddComponent<DraggablePicture>();
}

// The layout group places the children, so the pictures pass a zero position. Their sizes run 100,
// 110, 120 and 130; with three gaps of 20 they need 520 of the 700 units, and the largest just
// fits the row's height.
void AddRow(Transform* canvas) {
    GameObject* row = GameObject::CreateUI("Row", canvas);
    Place(row, {0.5f, 0}, {0, 110}, {700, 130});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = Alignment::MiddleCenter;
    for (int i = 0; i < 4; ++i) {
        Picture("apple", row->transform(), {0.5f, 0.5f}, {0, 0}, {100 + 10.f * i, 100 + 10.f * i});
    }
}

void AddFilledBar(Transform* canvas) {
    GameObject* bar = Picture("bar", canvas, {0.5f, 0}, {0, 230}, {600, 60});
    auto* image = bar->GetComponent<ui::Image>();
    image->type = ui::Image::Type::Filled;
    image->preserveAspect = false;
    image->fillAmount = 0.35f;
    // The setter holds a plain pointer to the image, so the tween is tied to the bar, the object
    // that owns that image. Its values replace the 0.35 set above.
    Tween::Value(bar, 0.1f, 1.f, 2.0, [image](float v) { image->fillAmount = v; })
        .SetEase(Ease::InOutSine)
        .SetPingPong();
}

void AddButton(Transform* canvas, ParticleSystem* burst) {
    GameObject* object = Picture("button", canvas, {0.5f, 0.5f}, {0, -40}, {320, 120});
    object->GetComponent<ui::Image>()->preserveAspect = false;
    auto* button = object->AddComponent<Button>();
    Ref<ParticleSystem> sparkles = burst;
    Ref<GameObject> self = object;
    // The handler stays in the button and may run long after this function, so it holds Refs and
    // tests them at each click instead of trusting plain pointers.
    button->onClick.Add([sparkles, self] {
        if (sparkles) sparkles->Emit(24);
        if (self) {
            Tween::Scale(self.get(), {1.12f, 1.12f, 1}, 0.12).SetPingPong(1).SetEase(Ease::OutQuad);
        }
    });
    Text* label = Label("Label", object->transform(), {0.5f, 0.5f}, {0, 4}, "Tap me!", 44);
    // Replaces Label's 900 by 70.4 box with one that fits inside the 320 by 120 button.
    label->rectTransform()->sizeDelta = {300, 100};
    label->color = Color::white();
}

// Shares the button's anchor and offset so that the burst of a tap comes from the button's middle.
// At 6 particles a second living about 1.5 seconds, some 9 are alive between bursts. The zero
// alpha at death makes them fade out instead of vanishing.
ParticleSystem* AddSparkles(Transform* canvas) {
    GameObject* emitter = GameObject::CreateUI("Sparkles", canvas);
    Place(emitter, {0.5f, 0.5f}, {0, -40}, {10, 10});
    ParticleSettings settings;
    settings.emission.rateOverTime = 6;
    settings.startLifetime = {1.2f, 1.8f};
    settings.startSpeed = {160, 260};
    settings.startSize = {26, 44};
    settings.spreadAngle = 60;
    settings.gravity = 120;
    settings.sizeAtDeath = 0.4f;
    settings.colorAtDeath = {1, 1, 1, 0};
    auto* particles = emitter->AddComponent<ParticleSystem>(settings);
    particles->sprite = Art("sparkle");
    return particles;
}

// The animator sits on the holder and moves its child "sun", so the animation leaves the holder's
// place on the canvas alone. The state loops over 4 seconds, and the first and last keys of both
// tracks are equal to avoid a jump at the seam.
void AddSun(Transform* canvas) {
    GameObject* holder = GameObject::CreateUI("SunHolder", canvas);
    Place(holder, {0.9f, 0.85f}, {0, 0}, {10, 10});
    Picture("sun", holder->transform(), {0.5f, 0.5f}, {0, 0}, {200, 200})
        ->GetComponent<ui::Image>()
        ->raycastTarget = false;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Shine", 4, true)
        .Rotation("sun", {{0, 0}, {2, 12}, {4, 0}})
        .Scale(
            "sun",
            {{0, {1, 1, 1}}, {1, {1.08f, 1.08f, 1}}, {2, {1, 1, 1}}, {3, {1.08f, 1.08f, 1}}, {4, {1, 1, 1}}});
    holder->AddComponent<Animator>(controller);
}

void AddAmbience(GameObject* root) {
    auto* source = root->AddComponent<AudioSource>();
    source->SetClip(Resources::Load<AudioClip>("Sound/Farm Gameplay BG"));
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->Play();
}

}  // namespace

void BuildPlayground(Scene&) {
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {2048, 945};
    // A value this near 1 makes the scale follow the height almost alone, so a wider screen gains
    // room at the sides while the vertical layout keeps its proportions.
    scaler->matchWidthOrHeight = 0.95f;
    Transform* canvas = root->transform();
    AddBackground(canvas);
    AddTexts(canvas);
    AddRow(canvas);
    AddFilledBar(canvas);
    AddSun(canvas);
    // The emitter has to exist before the button, whose click handler refers to it.
    ParticleSystem* sparkles = AddSparkles(canvas);
    AddButton(canvas, sparkles);
    AddDraggables(canvas);
    AddAmbience(root);
}

}  // namespace app
