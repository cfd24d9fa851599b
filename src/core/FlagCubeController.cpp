/*
 * Fills a country cube with its flag and the name or number of its languages, and answers taps on
 * it. Sync first shows the cube greyed with the soon mark, then MakeAvailable brightens it if at
 * least one language is translated. OnTap reads the _available flag they leave: it either invokes
 * OnTapLanguage or swings the cube and plays a sound. Parts of the cube that are not set are
 * skipped.
 */
#include "core/FlagCubeController.h"

#include <algorithm>

#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace RiloCore {

namespace {

// What the authored cube's grey-out material does: a faded, darker picture.
constexpr engine::Color GREYED{0.62f, 0.62f, 0.62f, 0.55f};
// The tween carries this name so that OnTap can tell whether a swing is still running.
constexpr const char* REFUSE_TWEEN = "refuse";
constexpr float REFUSE_ANGLE = 6;
constexpr double REFUSE_SWING_SECONDS = 0.08;
constexpr int REFUSE_SWINGS = 2;

engine::ui::Image* ImageOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::ui::Image>() : nullptr;
}

// Replaces the first "{0}" only: "{0} languages" with "3" gives "3 languages". A text without the
// mark comes back unchanged.
std::string ReplacePlaceholder(std::string text, const std::string& argument) {
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, argument);
    return text;
}

}  // namespace

// False means that the image keeps its earlier picture and colour; ShowName relies on this result
// to try its fallback.
bool FlagCubeController::ShowPicture(engine::ui::Image* image, const std::string& name, bool greyed) {
    if (!image) return false;
    auto sprite = engine::Resources::Load<engine::Sprite>(std::string(FLAGS_RESOURCES_PATH) + name);
    if (!sprite) {
        engine::Log::Error("No picture at [" + std::string(FLAGS_RESOURCES_PATH) + name + "]");
        return false;
    }
    image->sprite = std::move(sprite);
    image->color = greyed ? GREYED : engine::Color::white();
    return true;
}

void FlagCubeController::Awake() {
    if (auto* tap = button ? button->GetComponent<engine::ui::Button>() : nullptr) {
        // The handler holds a Ref instead of a bare this and tests it on each tap, so it does
        // nothing once the Ref reads null.
        engine::Ref<FlagCubeController> self = this;
        tap->onClick.Add([self] {
            if (self) self->OnTap();
        });
    }
}

void FlagCubeController::Sync(const Country& newCountry, const std::vector<SupportedLanguage>& newLanguages) {
    country = newCountry;
    languages = newLanguages;
    // Cleared first, since a cube may be synced again: one that was available must not stay so for
    // a country without a translation.
    _available = false;
    ShowPicture(ImageOf(flag), country.flagAssetName, true);
    if (soon) soon->SetActive(true);
    // Only a single language is shown by name. An empty list takes the other branch, shows a count
    // of 0 and stays unavailable, because any_of is false for no items.
    if (languages.size() == 1) {
        ShowName(languages.front());
        if (!languages.front().isLocalaized) return;
    } else {
        ShowCount();
        const bool anyTranslated =
            std::any_of(languages.begin(), languages.end(),
                        [](const SupportedLanguage& language) { return language.isLocalaized; });
        if (!anyTranslated) return;
    }
    MakeAvailable();
}

void FlagCubeController::ShowName(const SupportedLanguage& language) {
    if (langsCountText) langsCountText->SetActive(false);
    if (!text) return;
    text->SetActive(true);
    engine::ui::Image* image = ImageOf(text);
    const bool shown =
        ShowPicture(image, language.textAssetName, true) || ShowPicture(image, FALLBACK_NAME_PICTURE, true);
    if (!shown) return;
    image->SetNativeSize();
    const float width = image->sprite->size.x;
    // A width of 0 gives 1 and so avoids dividing by zero. A picture twice as wide as NAME_WIDTH
    // gives 0.5 and is drawn at half size.
    const float fit = width > 0 ? NAME_WIDTH / width : 1;
    // Pictures a little wider than the room keep their size; much wider ones are scaled to fit.
    if (fit < 0.8f) text->transform()->SetLocalScale({fit, fit, 1});
}

void FlagCubeController::ShowCount() {
    if (text) text->SetActive(false);
    if (!langsCountText) return;
    langsCountText->SetActive(true);
    const LocalizationManager* texts = LocalizationManager::instance();
    // Without a localization manager the sentence is built from the key itself, so the label code
    // below needs no separate case.
    const LocalizedSentence sentence =
        texts ? texts->GetLocalizedSentence("languages") : LocalizedSentence{"languages"};
    auto* label = langsCountText->GetComponent<LocalizedText>();
    if (label) {
        label->ChangeText(ReplacePlaceholder(sentence.sentence, std::to_string(languages.size())),
                          sentence.fontType);
    }
}

void FlagCubeController::MakeAvailable() {
    _available = true;
    if (soon) soon->SetActive(false);
    // Undoes the grey tint that ShowPicture set. The name picture may be hidden while the count
    // shows; whitening it then does no harm.
    for (const auto* part : {&flag, &text}) {
        if (engine::ui::Image* image = ImageOf(*part)) image->color = engine::Color::white();
    }
}

void FlagCubeController::Select() {
    if (selected) selected->SetActive(true);
}

void FlagCubeController::Deselect() {
    if (selected) selected->SetActive(false);
}

// A cube that cannot be chosen still answers a small hand: it shakes its head.
void FlagCubeController::OnTap() {
    if (_available) {
        OnTapLanguage.Invoke(this);
        return;
    }
    // Taps during a swing are ignored, so swings don't pile up and the sound doesn't start over.
    if (engine::Tween::IsTweening(gameObject(), REFUSE_TWEEN)) return;
    // Sets the cube upright, so that each swing starts from the same angle.
    gameObject()->transform()->SetLocalRotation(0);
    engine::Tween::RotateZ(gameObject(), REFUSE_ANGLE, REFUSE_SWING_SECONDS)
        .SetEase(engine::Ease::InOutSine)
        .SetPingPong(REFUSE_SWINGS)
        .SetName(REFUSE_TWEEN);
    if (SoundManager* sounds = SoundManager::instance()) sounds->PlayEvent(REFUSE_SOUND_EVENT);
}

}  // namespace RiloCore
