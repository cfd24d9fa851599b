/*
 * Runs the language screen from its opening to its closing. Awake subscribes to taps on the flag
 * cubes, Start takes over the back key and fills the grid, and OnDestroy undoes both. A tap either
 * applies a language or replaces the grid with one cube per language of the tapped country. Which
 * of the two grids is showing isn't stored separately: the active state of the back button tells
 * it, so each change of grid must also switch that button.
 */
#include "core/LanguagesController.h"

#include "core/Constants.h"
#include "core/FlagCubeController.h"
#include "core/LocalizationManager.h"
#include "core/SoundManager.h"
#include "core/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTween.h"

namespace RiloCore {

namespace {

constexpr double POP_IN_SECONDS = 0.4;
constexpr float CLOSE_BUTTON_SCALE = 0.7f;
constexpr const char* OPEN_SOUND = "Window Open";
constexpr const char* CLOSE_SOUND = "Window Close";
constexpr const char* CHOOSE_SOUND = "Select Scene";

void PlaySound(const char* clip) {
    if (SoundManager* sounds = SoundManager::instance()) sounds->Play(clip);
}

void FadeIn(engine::GameObject* object) {
    if (!object) return;
    auto* graphic = object->GetComponent<engine::ui::Graphic>();
    if (!graphic) return;
    // The designed alpha is read before it is set to zero, because it is the value the fade has to
    // end at.
    const float alpha = graphic->color.a;
    graphic->color.a = 0;
    engine::ui::UiTween::AlphaOf(graphic, alpha, POP_IN_SECONDS).SetEase(engine::Ease::Linear);
}

// Both title and language key must match, so the same language listed under another country
// doesn't count as the current one.
bool IsCurrent(const Country& country, const SupportedLanguage& language) {
    const LocalizationManager* texts = LocalizationManager::instance();
    return texts && texts->currentCountry().title == country.title &&
           texts->currentLanguage().languageKey == language.languageKey;
}

}  // namespace

void LanguagesController::Awake() {
    // The handler captures a Ref and tests it before use, rather than holding a bare pointer to
    // this component.
    engine::Ref<LanguagesController> self = this;
    _tapToken = FlagCubeController::OnTapLanguage.Add([self](FlagCubeController* cube) {
        if (self) self->OnTapFlag(cube);
    });
}

void LanguagesController::Start() {
    _previousBackAction = WindowManager::OnBackButtonAction;
    // Tells OnDestroy that the previous action was really saved. Without it, a screen destroyed
    // before Start would overwrite the back action with an empty function.
    _backActionSet = true;
    engine::Ref<LanguagesController> self = this;
    WindowManager::OnBackButtonAction = [self] { return self && self->OnBackKey(); };
    // Hidden before the first fill, since an active back button would make the back key return to
    // the countries instead of closing the screen.
    if (backButton) backButton->SetActive(false);
    FillAllFlags();
    AnimatePopIn(FlagsContainer.get(), 0, POP_IN_SECONDS, 0, 1);
    FadeIn(bg.get());
    FadeIn(title.get());
    // The delay equals the grid's own animation time, so the close button starts growing at 0.4 s,
    // when the grid has finished, and reaches its scale of 0.7 at 0.8 s.
    AnimatePopIn(xButton.get(), POP_IN_SECONDS, POP_IN_SECONDS, 0, CLOSE_BUTTON_SCALE);
    PlaySound(OPEN_SOUND);
}

void LanguagesController::OnDestroy() {
    FlagCubeController::OnTapLanguage.Remove(_tapToken);
    // Gives the back key to whoever had it before this screen opened.
    if (_backActionSet) WindowManager::OnBackButtonAction = _previousBackAction;
}

bool LanguagesController::OnBackKey() {
    if (IsShowingLanguagesOfACountry()) {
        OnTapBack();
    } else {
        Close();
    }
    // Both branches count as handling the key.
    return true;
}

bool LanguagesController::IsShowingLanguagesOfACountry() const {
    return backButton && backButton->activeSelf();
}

void LanguagesController::AnimatePopIn(engine::GameObject* obj, double delay, double time, float startFrom,
                                       float to) {
    if (!obj) return;
    // Ends a pop-in still running on the object, which would otherwise go on setting the scale
    // against the new one when the grids are switched quickly.
    engine::Tween::Stop(obj);
    obj->transform()->SetLocalScale({startFrom, startFrom, 0});
    engine::Tween::Scale(obj, {to, to, 1}, time).SetDelay(delay).SetEase(engine::Ease::OutBack);
}

// Gives null when the template, the grid or the cube's controller is missing. The callers then
// stop filling, so the error is logged once and not for each remaining entry.
FlagCubeController* LanguagesController::AddCube() {
    if (!FlagCubeTemplate || !FlagsContainer) {
        engine::Log::Error("LanguagesController has no cube template or grid");
        return nullptr;
    }
    engine::GameObject* cube = engine::Instantiate(*FlagCubeTemplate, FlagsContainer->transform());
    auto* controller = cube->GetComponent<FlagCubeController>();
    if (!controller) engine::Log::Error("The cube template has no FlagCubeController");
    return controller;
}

void LanguagesController::FillAllFlags() {
    const LocalizationManager* texts = LocalizationManager::instance();
    if (!texts) return;
    for (const auto& entry : texts->GetSupportedCountries().entries) {
        const auto& languages = entry.languages.supportedLanguages;
        // A country without languages gets no cube, as there would be nothing to choose on it.
        if (languages.empty()) continue;
        FlagCubeController* cube = AddCube();
        if (!cube) return;
        cube->Sync(entry.country, languages);
        if (entry.country.title == texts->currentCountry().title) {
            cube->Select();
        } else {
            cube->Deselect();
        }
    }
}

void LanguagesController::ClearFlags() {
    if (!FlagsContainer) return;
    engine::Transform* grid = FlagsContainer->transform();
    // Hidden at once, so that the grid lays out only the new cubes in this frame.
    for (int i = 0; i < grid->childCount(); ++i) {
        engine::GameObject* cube = grid->GetChild(i)->gameObject();
        cube->SetActive(false);
        // The loop counts upwards over the live child list, so it depends on Destroy not taking
        // the child out of the list during the loop.
        engine::Destroy(cube);
    }
}

void LanguagesController::OnTapFlag(FlagCubeController* cube) {
    LocalizationManager* texts = LocalizationManager::instance();
    if (!cube || !texts || cube->languages.empty()) return;
    // With one language the tap is a final choice, whether the cube stands for a whole country or
    // for one language in the second grid.
    if (cube->languages.size() == 1) {
        const SupportedLanguage& language = cube->languages.front();
        if (cube->country.title == texts->currentCountry().title &&
            language.languageKey == texts->currentLanguage().languageKey) {
            Close();
            return;
        }
        PlaySound(CHOOSE_SOUND);
        // The choice is stored and its texts loaded before the scene reloads, so that objects
        // created by the reload already find the new language.
        texts->SetLanguage(cube->country, language);
        // This screen is loaded additively, so the scene it covers is taken from index 0. Loading
        // that one in Single mode replaces the open scenes, and Close isn't needed.
        engine::Scene* underneath = engine::SceneManager::GetSceneAt(0);
        if (underneath) engine::SceneManager::LoadScene(underneath->name(), engine::LoadSceneMode::Single);
        return;
    }
    // Country and languages are copied because ClearFlags destroys the tapped cube along with the
    // others, and the loop below still needs them.
    const Country country = cube->country;
    const std::vector<SupportedLanguage> languages = cube->languages;
    ClearFlags();
    for (const SupportedLanguage& language : languages) {
        FlagCubeController* one = AddCube();
        if (!one) return;
        // The list holds a single language, so the next tap on this cube takes the one-language
        // branch above.
        one->Sync(country, {language});
        if (IsCurrent(country, language)) {
            one->Select();
        } else {
            one->Deselect();
        }
    }
    // From here on the back key leads to the countries first.
    if (backButton) backButton->SetActive(true);
    AnimatePopIn(FlagsContainer.get(), 0, POP_IN_SECONDS, 0, 1);
}

void LanguagesController::OnTapBack() {
    ClearFlags();
    FillAllFlags();
    if (backButton) backButton->SetActive(false);
    AnimatePopIn(FlagsContainer.get(), 0, POP_IN_SECONDS, 0, 1);
}

void LanguagesController::Close() {
    PlaySound(CLOSE_SOUND);
    engine::SceneManager::UnloadSceneAsync(Constants::ScenesNames::Languages);
}

}  // namespace RiloCore
