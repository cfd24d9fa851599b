/*
 * Builds the adults' windows in code. Register only stores a builder for each window under its
 * resource path; when one runs, it adds the window component to the given root, lays out the panel
 * and fills the component's references. The parental gate is different: AddParentalControl builds
 * it at once and hands it to the window manager. The click handlers added here hold their target
 * in a Ref and test it before the call, so a tap after the target is gone does nothing.
 */
#include "core/GrownUpsTemplates.h"

#include <string>

#include "core/Constants.h"
#include "core/FlipLayout.h"
#include "core/ForParents.h"
#include "core/LegalTextWindow.h"
#include "core/ParentalControl.h"
#include "core/PopupAppear.h"
#include "core/RateUs.h"
#include "core/SettingSwitch.h"
#include "core/Utils.h"
#include "core/WindowManager.h"
#include "core/WindowParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace RiloCore {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Text;

constexpr engine::Color LIGHT_TEXT{1, 0.992f, 0.965f, 1};
constexpr engine::Color GATE_BACKDROP{0.16f, 0.10f, 0.06f, 0.7f};
constexpr Vector2 TALL_PANEL{880, 820};
constexpr Vector2 WIDE_BUTTON{420, 120};
constexpr float ANSWER_SIZE = 170;
// Centre to centre: with answers 170 wide this leaves 80 between them.
constexpr float ANSWER_STEP = 250;
constexpr float SWITCH_SIZE = 140;

// W is deduced from both the target and the action, so the action has to be declared in the
// target's own class. A pointer to a method that is merely inherited has the base's type and would
// not compile.
template <class W>
void OnClick(Button* button, W* target, void (W::*action)()) {
    Ref<W> self = target;
    button->onClick.Add([self, action] {
        if (self) (self.get()->*action)();
    });
}

// A wide button with its localized caption in the light text colour.
Button* WideButton(engine::Transform* parent, const std::string& art, const std::string& key,
                   Vector2 at = {}) {
    // The localization key also names the object, so two buttons with one key under the same
    // parent would share a name. The default position suits columns, where the layout group places
    // the button.
    Button* button = WindowParts::PictureButton(parent, key + "_button", art, at, WIDE_BUTTON);
    WindowParts::LocalizedLabel(button->transform(), key, {0, 4}, WIDE_BUTTON - Vector2{50, 30}, 46)->color =
        LIGHT_TEXT;
    return button;
}

// A clipped view over content that grows with its children and scrolls up and down.
engine::ui::ScrollRect* ScrollView(engine::Transform* panel, Vector2 at, Vector2 size, float spacing) {
    GameObject* view = GameObject::CreateUI("ScrollView", panel);
    engine::RectTransform* rect = view->rectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    view->AddComponent<engine::ui::RectMask2D>();
    // Drags anywhere in the view scroll it, also between the texts.
    auto* catcher = view->AddComponent<engine::ui::Image>();
    // Fully transparent: the image is there to receive touches, not to be seen.
    catcher->color = {1, 1, 1, 0};

    GameObject* content = GameObject::CreateUI("Content", view->transform());
    engine::RectTransform* contentRect = content->rectTransform();
    // Pinned to the view's top edge and stretched across its width. With the pivot also at the
    // top, added height extends the content downwards and the first child stays in place.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 0};
    auto* column = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = spacing;
    column->childAlignment = engine::ui::Alignment::UpperCenter;
    column->padding = {10, 10, 10, 30};
    // The height follows the column's children; without this it would stay at the 0 set above and
    // leave nothing to scroll.
    content->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;

    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->viewport = rect;
    scroll->content = contentRect;
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    return scroll;
}

// A long text in a column: as wide as the column, as tall as its lines.
Text* ColumnText(engine::Transform* column, const std::string& name, float width) {
    Text* text = WindowParts::Label(column, name, {0, 0}, {width, 100}, 36, false);
    // Best fit would shrink the letters to suit the box. Here the box has to grow instead, so the
    // height of 100 is only a starting value that the fitter replaces.
    text->resizeTextForBestFit = false;
    text->alignment = engine::ui::Alignment::UpperLeft;
    text->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    return text;
}

void BuildParentalControl(GameObject& gateRoot, ParentalControl& gate) {
    // The gate's own full-screen picture: it takes every touch below the panel while shown.
    auto* backdrop = gateRoot.AddComponent<engine::ui::Image>();
    backdrop->color = GATE_BACKDROP;
    // The gate's root is not deactivated with the panel, so its picture starts disabled; otherwise
    // it would dim the screen and take touches while the gate is hidden.
    backdrop->SetEnabled(false);
    Ref<ParentalControl> self = &gate;
    // A tap on the backdrop counts as backing out, with the same value as the close button.
    gateRoot.AddComponent<Button>()->onClick.Add([self] {
        if (self) self->Hide(ParentalControl::BACK_KEY);
    });

    GameObject* panel = WindowParts::Panel(gateRoot.transform());
    engine::Transform* inside = panel->transform();
    const Vector2 half = WindowParts::PANEL_SIZE / 2;
    engine::GameObject* lock = GameObject::CreateUI("Padlock", inside);
    lock->rectTransform()->anchorMin = lock->rectTransform()->anchorMax = {0.5f, 0.5f};
    // Measured from the panel's upper left corner: 95 to the right and 85 down.
    lock->rectTransform()->anchoredPosition = {-half.x + 95, half.y - 85};
    lock->rectTransform()->sizeDelta = {84, 98};
    WindowParts::Picture(lock, "padlock")->raycastTarget = false;
    WindowParts::LocalizedLabel(inside, "parental_gate_title", {0, 215}, {560, 80}, 56);
    WindowParts::LocalizedLabel(inside, "parental_gate_question", {0, 140}, {760, 70}, 38, false);
    gate.drill = WindowParts::Label(inside, "Drill", {0, 35}, {520, 130}, 110);
    for (int i = 0; i < ParentalControl::ANSWER_COUNT; ++i) {
        // Indices 0, 1 and 2 land at x -250, 0 and 250.
        const Vector2 at{(i - 1) * ANSWER_STEP, -150};
        Button* answer = WindowParts::PictureButton(inside, "Answer" + std::to_string(i), "button_answer", at,
                                                    {ANSWER_SIZE, ANSWER_SIZE});
        gate.answersTexts[i] = WindowParts::Label(answer->transform(), "Number", {0, 6}, {130, 100}, 72);
        gate.answersTexts[i]->color = LIGHT_TEXT;
        // Reports the same index that its label has in answersTexts, so the number shown and the
        // answer given stay paired.
        answer->onClick.Add([self, i] {
            if (self) self->Hide(i);
        });
    }
    WindowParts::CloseButton(inside, WindowParts::PANEL_SIZE)->onClick.Add([self] {
        if (self) self->Hide(ParentalControl::BACK_KEY);
    });
    gate.window = panel;
    panel->SetActive(false);
}

// The music, sounds and kiosk switches side by side, each with its caption below.
void AddSettingSwitches(engine::Transform* column, float width) {
    GameObject* row = GameObject::CreateUI("Settings", column);
    row->rectTransform()->sizeDelta = {width, 250};
    // One row per switch; the loop and the step below count on exactly three.
    const struct {
        SettingSwitch::Setting setting;
        const char* icon;
        const char* caption;
    } switches[] = {{SettingSwitch::Setting::Music, "icon_music", "settings_music"},
                    {SettingSwitch::Setting::Sounds, "icon_sounds", "settings_sounds"},
                    {SettingSwitch::Setting::Kiosk, "icon_kiosk", "settings_kiosk"}};
    // For the parents' section the width is 780, so the centres are at -260, 0 and 260 and each
    // caption is 244 wide.
    const float step = width / 3;
    for (int i = 0; i < 3; ++i) {
        const auto& s = switches[i];
        const Vector2 at{(i - 1) * step, 45};
        Button* button = WindowParts::PictureButton(row->transform(), std::string(s.caption) + "_switch",
                                                    "switch_on", at, {SWITCH_SIZE, SWITCH_SIZE});
        GameObject* icon = GameObject::CreateUI("Icon", button->transform());
        icon->rectTransform()->sizeDelta = {SWITCH_SIZE * 0.6f, SWITCH_SIZE * 0.6f};
        icon->rectTransform()->anchoredPosition = {0, 5};
        // The icon and the off mark lie over the button and must let touches through to it.
        WindowParts::Picture(icon, s.icon)->raycastTarget = false;
        GameObject* mark = GameObject::CreateUI("Off", button->transform());
        mark->rectTransform()->StretchToParent();
        WindowParts::Picture(mark, "switch_off_mark")->raycastTarget = false;
        auto* toggle = button->gameObject()->AddComponent<SettingSwitch>();
        toggle->setting = s.setting;
        toggle->background = button->GetComponent<engine::ui::Image>();
        toggle->offMark = mark;
        // Takes the "switch_on" picture the button was made with, so the background has to be
        // assigned first.
        toggle->onSprite = toggle->background->sprite;
        toggle->offSprite =
            Utils::LoadFromResources<engine::Sprite>(std::string(WindowParts::ART_FOLDER) + "switch_off");
        WindowParts::LocalizedLabel(row->transform(), s.caption, at - Vector2{0, 120}, {step - 16, 70}, 34,
                                    false);
    }
    // Added after the switches, since a flip reaches only the children present when it runs. The
    // row has no layout group, so the outer two trade places by their mirrored x.
    row->AddComponent<FlipLayout>();
}

void BuildForParents(GameObject& root) {
    auto* window = root.AddComponent<ForParents>();
    GameObject* panel = WindowParts::Shell(root, *window, "for_parents_title", TALL_PANEL);
    const Vector2 viewSize{TALL_PANEL.x - 80, TALL_PANEL.y - 230};
    engine::ui::ScrollRect* scroll = ScrollView(panel->transform(), {0, -50}, viewSize, 30);
    // ForParents::Start does nothing without this reference, and takes the content to pad from it.
    window->scrollRect = scroll;
    engine::Transform* column = scroll->content->transform();

    GameObject* about = GameObject::CreateUI("About", column);
    // The height of 520 is provisional: ForParents::Start replaces it with AboutHeight for the
    // screen. The text inside is stretched to follow it.
    about->rectTransform()->sizeDelta = {viewSize.x - 20, 520};
    window->aboutRectTransform = about->rectTransform();
    Text* aboutText = WindowParts::LocalizedLabel(about->transform(), "for_parents_about", {0, 0},
                                                  {viewSize.x - 40, 500}, 40, false);
    aboutText->rectTransform()->StretchToParent();
    // Clear of the view's top edge, where the clip would cut the first line's letters.
    aboutText->rectTransform()->sizeDelta = {-20, -24};
    // Moving the text, 24 shorter than its parent, down by 12 puts the whole gap at the top and
    // none at the bottom.
    aboutText->rectTransform()->anchoredPosition = {0, -12};
    aboutText->alignment = engine::ui::Alignment::UpperCenter;

    AddSettingSwitches(column, viewSize.x - 20);
    // The column stacks its children in creation order, so these three calls also set the order on
    // screen.
    OnClick(WideButton(column, "button_wide_wheat", "for_parents_rate"), window, &ForParents::RateApp);
    OnClick(WideButton(column, "button_wide_blue", "privacy_policy"), window, &ForParents::PrivacyPolicy);
    OnClick(WideButton(column, "button_wide_blue", "terms_of_use"), window, &ForParents::TermsOfUse);
}

// W needs a text field that accepts a Text pointer, besides being a window Shell can take.
template <class W>
void BuildLegalText(GameObject& root, const char* titleKey) {
    auto* window = root.AddComponent<W>();
    GameObject* panel = WindowParts::Shell(root, *window, titleKey, TALL_PANEL);
    const Vector2 viewSize{TALL_PANEL.x - 80, TALL_PANEL.y - 230};
    engine::ui::ScrollRect* scroll = ScrollView(panel->transform(), {0, -50}, viewSize, 0);
    window->text = ColumnText(scroll->content->transform(), "Text", viewSize.x - 40);
}

void BuildRateUs(GameObject& root) {
    auto* window = root.AddComponent<RateUs>();
    root.rectTransform()->StretchToParent();
    window->openWindowSoundName = "Window Open";
    // Made before the panel so that it lies beneath it.
    WindowParts::Backdrop(root.transform());
    GameObject* panel = WindowParts::Panel(root.transform(), TALL_PANEL);
    window->window = panel;
    engine::Transform* inside = panel->transform();
    WindowParts::LocalizedLabel(inside, "rate_us_title", {0, 320}, {620, 90}, 60);
    GameObject* stars = GameObject::CreateUI("Stars", inside);
    stars->rectTransform()->anchorMin = stars->rectTransform()->anchorMax = {0.5f, 0.5f};
    stars->rectTransform()->anchoredPosition = {0, 185};
    stars->rectTransform()->sizeDelta = {420, 150};
    WindowParts::Picture(stars, "rate_stars")->raycastTarget = false;
    WindowParts::LocalizedLabel(inside, "rate_us_message", {0, 45}, {720, 120}, 40, false);
    // The buttons are 120 tall and 130 apart, which leaves 10 between them. "Later" and the close
    // button end the same way; only "never" calls HideRateUsForever.
    OnClick(WideButton(inside, "button_wide_wheat", "rate_us_rate", {0, -95}), window, &RateUs::RateApp);
    OnClick(WideButton(inside, "button_wide", "rate_us_later", {0, -225}), window, &RateUs::CloseWindow);
    OnClick(WideButton(inside, "button_wide_blue", "rate_us_never", {0, -355}), window,
            &RateUs::HideRateUsForever);
    OnClick(WindowParts::CloseButton(inside, TALL_PANEL), window, &RateUs::CloseWindow);
}

// Nothing is built here. The builder is a plain function pointer, so a lambda passed in must
// capture nothing.
void Add(const char* name, void (*build)(GameObject&)) {
    engine::Resources::Add<engine::ObjectTemplate>(
        std::string(WindowManager::WINDOWS_PATH) + name,
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{name, true, build}));
}

}  // namespace

void GrownUpsTemplates::AddParentalControl(GameObject& managerRoot, WindowManager& manager) {
    GameObject* gateRoot = WindowParts::FullScreen("ParentalControl", managerRoot.transform());
    auto* gate = gateRoot->AddComponent<ParentalControl>();
    // The component has to exist first, because the builder fills its fields and ties the buttons
    // to it.
    BuildParentalControl(*gateRoot, *gate);
    manager.parentalControl = gate;
    manager.prentelControlHideSoundName = "PopUp Hide";
}

void GrownUpsTemplates::Register() {
    Add(Constants::WindowsNames::ForParents, BuildForParents);
    // The lambda binds the window type and title key, giving the one-argument form Add expects.
    // The key is also the caption of the link in the parents' section.
    Add(Constants::WindowsNames::PrivacyPolicy,
        [](GameObject& root) { BuildLegalText<PrivacyPolicy>(root, "privacy_policy"); });
    Add(Constants::WindowsNames::TermsOfUse,
        [](GameObject& root) { BuildLegalText<TermsOfUse>(root, "terms_of_use"); });
    Add(Constants::WindowsNames::RateUs, BuildRateUs);
}

}  // namespace RiloCore
