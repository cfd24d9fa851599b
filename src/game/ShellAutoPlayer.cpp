/*
 * Walks through the screens around the games by itself, sending taps, drags and back keys to the
 * places where the buttons are. Play looks at which scene is up and awaits one handler, which
 * makes one visit or waits a frame and then returns to the loop. The handlers share small routines
 * that find, tap and wait; waits for a button, the gate or a closing window give up after a number
 * of frames, so a missed tap doesn't hold up the run. Visit counters and flags live in the object,
 * which outlasts the scenes.
 */
#include "game/ShellAutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/Constants.h"
#include "core/MoreGamesButton.h"
#include "core/ParentSettings.h"
#include "core/ParentalControl.h"
#include "core/ScreenLoader.h"
#include "core/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/GameOverPopable.h"
#include "game/GameSelectionScene.h"
#include "game/GameType.h"

namespace Farm {

namespace {

// The games a card can open; the others show only their picture.
constexpr GameType kPlayableGames[] = {GameType::Puzzle,      GameType::FixHouse,    GameType::FixTractor,
                                       GameType::Crops,       GameType::PassBridge,  GameType::MatchTools,
                                       GameType::ClimbShapes, GameType::HideAndSeek, GameType::ClimbDownLogs};

// Searches depth first, the object before its children, and skips inactive branches whole, so a
// hidden window's button is not found.
engine::GameObject* FindActiveIn(engine::GameObject& object, const std::string& name) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (const auto& child : object.children()) {
        if (engine::GameObject* found = FindActiveIn(*child, name)) return found;
    }
    return nullptr;
}

// Looks in the given scene only, so a button of the same name in another loaded scene is not
// taken.
engine::GameObject* FindInScene(engine::Scene& scene, const std::string& name) {
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        if (engine::GameObject* found = FindActiveIn(*root, name)) return found;
    }
    return nullptr;
}

std::string ActiveSceneName() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

}  // namespace

void ShellAutoPlayer::Create() {
    engine::GameObject* player = engine::GameObject::Create("ShellAutoPlayer");
    player->AddComponent<ShellAutoPlayer>();
    // The loop and its counters must survive every scene change, since one run passes through many
    // scenes.
    engine::DontDestroyOnLoad(player);
}

void ShellAutoPlayer::Start() {
    StartRoutine(Play(), "Play");
}

// Without a loader nothing is sliding, so input counts as free.
bool ShellAutoPlayer::IsInputBlocked() const {
    const RiloCore::ScreenLoader* loader = RiloCore::ScreenLoader::instance();
    return loader && loader->IsLoadingScreen();
}

engine::Routine ShellAutoPlayer::Play() {
    for (;;) {
        co_await WaitWhileBlocked();
        // Looked up by name and before the active scene, so the game over is handled even when
        // another scene is the active one.
        if (engine::Scene* gameOver = engine::SceneManager::GetSceneByName("GameOver")) {
            co_await OnGameOver(*gameOver);
            continue;
        }
        const std::string scene = ActiveSceneName();
        if (scene == RiloCore::Constants::ScenesNames::CompanySplash) {
            co_await OnSplash();
        } else if (scene == RiloCore::Constants::ScenesNames::Home) {
            co_await OnHome();
        } else if (scene == GAME_SELECTION_SCENE) {
            co_await OnSelection();
        } else {
            // Each pass has to wait somewhere; without this frame the loop would spin inside a
            // game and never give control back.
            co_await engine::NextFrame();  // a game: its own player plays
        }
    }
}

engine::Routine ShellAutoPlayer::OnSplash() {
    // Decide once per visit; a first launch always plays the splash to its end.
    engine::Scene* visit = engine::SceneManager::GetActiveScene();
    // Play comes back here every frame while the splash is up. Remembering the scene makes the
    // chance below count once per visit rather than once per frame.
    if (_decidedSplash.get() != visit) {
        _decidedSplash = visit;
        const bool mayskip =
            engine::PlayerPrefs::GetInt(RiloCore::Constants::PlayerPrefsKeys::APP_LAUNCH, 0) > 0;
        if (mayskip && RandomChance(0.5f)) {
            co_await Think(0.8f, 2.5f);
            co_await Press({engine::Screen::width() / 2.f, engine::Screen::height() / 2.f});
            co_await Release();
        }
    }
    co_await engine::NextFrame();
}

engine::Routine ShellAutoPlayer::OnHome() {
    // Home may be active before its button exists; the handler then waits a frame and Play calls
    // it again, without counting a visit.
    engine::GameObject* play = engine::GameObject::Find("PlayButton");
    if (!play) {
        co_await engine::NextFrame();
        co_return;
    }
    co_await Think(0.6f, 1.8f);
    // The first visit goes to the parents' section, every third one to the rate-us prompt.
    const int visit = _homeVisits++;
    // Counting from 0: visit 0 goes to the parents' section, visits 2, 5 and 8 to the rate-us
    // prompt. In kiosk mode the odd visits try to leave, with a wrong answer on visit 1 and the
    // back key from visit 3 on. The detours come before the tap on play, which leaves Home.
    if (visit == 0) co_await VisitGrownUps();
    if (visit % 3 == 2) co_await VisitRateUs();
    // Tried on each visit until the flag is set, which happens only once the button was really
    // shown.
    if (!_visitedMoreGames) co_await VisitMoreGames();
    if (RiloCore::ParentSettings::KioskMode() && visit % 2 == 1) co_await TryToLeave(visit == 1);
    co_await TapCentreOf(*play);
    co_await WaitForSceneChange(RiloCore::Constants::ScenesNames::Home);
}

// The outcome comes back through tapped, as the routine itself returns no value; it stays false
// when nothing could be tapped within 300 frames. Both parameters are references, so a caller must
// await the call in the same expression: a name built from a literal is gone after it.
engine::Routine ShellAutoPlayer::TapWhenShown(const std::string& name, bool& tapped) {
    tapped = false;
    for (int frame = 0; frame < 300; ++frame) {
        engine::GameObject* object = engine::GameObject::Find(name);
        if (object && object->activeInHierarchy() && object->rectTransform()) {
            co_await Think(0.4f, 0.9f);
            co_await TapCentreOf(*object);
            tapped = true;
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Taps one answer of the gate, the right one or the first wrong one. It waits up to 120 frames for
// the gate and does nothing if the gate doesn't show.
engine::Routine ShellAutoPlayer::AnswerGate(bool right) {
    auto* windows = RiloCore::WindowManager::instance();
    RiloCore::ParentalControl* gate = windows ? windows->parentalControl.get() : nullptr;
    for (int frame = 0; frame < 120 && gate && !gate->IsShowing(); ++frame) co_await engine::NextFrame();
    if (!gate || !gate->IsShowing() || !gate->drill) co_return;
    co_await Think(1.0f, 2.0f);
    // Reads "AxB=" as a parent would.
    int a = 0, b = 0;
    std::sscanf(gate->drill->text.c_str(), "%dx%d=", &a, &b);
    for (const auto& answer : gate->answersTexts) {
        // For "3x4=" the product is 12: with right true, answers other than "12" are skipped; with
        // right false, "12" itself is skipped and the first other answer is tapped.
        if (!answer || (answer->text == std::to_string(a * b)) != right) continue;
        co_await TapCentreOf(*answer->gameObject());
        co_return;
    }
}

engine::Routine ShellAutoPlayer::VisitGrownUps() {
    bool tapped = false;
    // Half of the visits begin with a wrong answer, after which the button is tapped again for the
    // right one. Only the second tap decides whether the visit goes on.
    if (RandomChance(0.5f)) {
        co_await TapWhenShown("ForParentsButton", tapped);
        co_await AnswerGate(false);
    }
    co_await TapWhenShown("ForParentsButton", tapped);
    if (!tapped) co_return;
    co_await AnswerGate(true);
    co_await ScrollParentsTo("privacy_policy_button");
    co_await TapWhenShown("privacy_policy_button", tapped);
    if (tapped) {
        co_await Think(1.0f, 2.0f);
        engine::GameObject* privacy =
            engine::GameObject::Find(RiloCore::Constants::WindowsNames::PrivacyPolicy);
        // Searched inside the privacy window, because the parents' section has a ScrollView and a
        // Close of its own.
        if (engine::GameObject* view = privacy ? FindActiveIn(*privacy, "ScrollView") : nullptr) {
            const engine::Vector2 centre = ScreenCentreOf(*view->rectTransform());
            // Screen y grows downwards, so the drag goes from 150 below the middle to 250 above it
            // and moves the text up by 400.
            co_await DragAndDrop(centre + engine::Vector2{0, 150}, centre - engine::Vector2{0, 250}, 900);
        }
        co_await Think(0.8f, 1.5f);
        if (privacy)
            if (engine::GameObject* close = FindActiveIn(*privacy, "Close")) co_await TapCentreOf(*close);
    }
    co_await ScrollParentsTo("for_parents_rate_button");
    co_await TapWhenShown("for_parents_rate_button", tapped);
    co_await Think(0.8f, 1.5f);
    if (engine::GameObject* parents = engine::GameObject::Find(RiloCore::Constants::WindowsNames::ForParents))
        if (engine::GameObject* close = FindActiveIn(*parents, "Close")) co_await TapCentreOf(*close);
    // Home's next step must not tap while the closing window still covers its buttons.
    co_await WaitGone(RiloCore::Constants::WindowsNames::ForParents);
}

// Drags the parents' section up or down until the button sits well inside its view.
engine::Routine ShellAutoPlayer::ScrollParentsTo(const std::string& buttonName) {
    // The positions are measured afresh before each drag, and six drags are the limit, so a button
    // that can't come nearer doesn't keep the routine here.
    for (int drag = 0; drag < 6; ++drag) {
        engine::GameObject* parents = engine::GameObject::Find(RiloCore::Constants::WindowsNames::ForParents);
        engine::GameObject* view = parents ? FindActiveIn(*parents, "ScrollView") : nullptr;
        engine::GameObject* button = parents ? FindActiveIn(*parents, buttonName) : nullptr;
        if (!view || !button) co_return;
        const engine::Vector2 centre = ScreenCentreOf(*view->rectTransform());
        const engine::Vector2 target = ScreenCentreOf(*button->rectTransform());
        const float reach = engine::Screen::height() * 0.22f;
        // Screen y grows downwards: a button below the view's middle needs the content dragged up.
        const float off = target.y - centre.y;
        if (std::abs(off) < reach) co_return;
        // On a screen 1000 high reach is 220. A button 300 below the middle gives a step of 300,
        // dragged from 150 below to 150 above; one 900 below is cut to 440, which keeps both ends
        // within 220 of the middle.
        const float step = std::clamp(off, -2 * reach, 2 * reach);
        co_await Think(0.4f, 0.8f);
        co_await DragAndDrop(centre + engine::Vector2{0, step / 2}, centre - engine::Vector2{0, step / 2},
                             1200);
        co_await engine::WaitForSeconds(0.3);
    }
}

// A child pressing the back key on Home in kiosk mode meets the gate: answered wrong, or put away
// with the back key again; the game goes on.
engine::Routine ShellAutoPlayer::TryToLeave(bool answerWrong) {
    co_await PressBackKey();
    auto* windows = RiloCore::WindowManager::instance();
    RiloCore::ParentalControl* gate = windows ? windows->parentalControl.get() : nullptr;
    if (answerWrong) {
        co_await AnswerGate(false);
    } else if (gate) {
        // The gate needs some frames to show, and the second back key is meant for the gate, not
        // for Home.
        for (int frame = 0; frame < 120 && !gate->IsShowing(); ++frame) co_await engine::NextFrame();
        co_await Think(0.8f, 1.5f);
        co_await PressBackKey();
    }
}

engine::Routine ShellAutoPlayer::PressBackKey() {
    auto* events = engine::ui::EventSystem::current();
    if (!events) co_return;
    // Key down and key up go out in separate frames, so that the press is seen as held for a frame
    // before it ends.
    events->queue().PushKeyDown(engine::ui::KeyCode::Escape);
    co_await engine::NextFrame();
    events->queue().PushKeyUp(engine::ui::KeyCode::Escape);
    co_await engine::NextFrame();
}

engine::Routine ShellAutoPlayer::VisitRateUs() {
    bool tapped = false;
    co_await TapWhenShown("RateUsButton", tapped);
    // Without the button there is no gate to answer and no prompt to put off, so the visit ends
    // here.
    if (!tapped) co_return;
    co_await AnswerGate(true);
    co_await TapWhenShown("rate_us_later_button", tapped);
    co_await WaitGone(RiloCore::Constants::WindowsNames::RateUs);
}

// Once, when the catalogue's button has slid in: the window, its first banner and the gate.
engine::Routine ShellAutoPlayer::VisitMoreGames() {
    engine::GameObject* object = engine::GameObject::Find("MoreGamesButton");
    auto* button = object ? object->GetComponent<RiloCore::MoreGamesButton>() : nullptr;
    if (!button || !button->IsShown()) co_return;
    // Set only after the button was found shown; until then each later visit to Home tries again.
    _visitedMoreGames = true;
    // The tap goes to where the button is at that moment, so it has to wait until the slide is
    // over.
    co_await engine::WaitForSeconds(RiloCore::MoreGamesButton::SLIDE_DELAY +
                                    RiloCore::MoreGamesButton::SLIDE_DURATION);
    co_await TapCentreOf(*object);
    bool tapped = false;
    co_await TapWhenShown("WideBanner", tapped);
    if (!tapped) co_return;
    co_await AnswerGate(true);
    co_await CloseMoreGames();
}

// Returns at once when the window isn't open, so the game over can call it before every balloon
// just in case.
engine::Routine ShellAutoPlayer::CloseMoreGames() {
    engine::GameObject* window = engine::GameObject::Find(RiloCore::Constants::WindowsNames::MoreGames);
    if (!window) co_return;
    co_await Think(0.8f, 1.5f);
    if (engine::GameObject* close = FindActiveIn(*window, "Close")) co_await TapCentreOf(*close);
    co_await WaitGone(RiloCore::Constants::WindowsNames::MoreGames);
}

engine::Routine ShellAutoPlayer::WaitGone(const std::string& name) {
    // Gives up after 300 frames, and the caller carries on even if the object is still there.
    for (int frame = 0; frame < 300 && engine::GameObject::Find(name); ++frame) co_await engine::NextFrame();
}

engine::Routine ShellAutoPlayer::OnSelection() {
    // Every game in turn, so that a run plays them all.
    const GameType game = kPlayableGames[_nextGame % std::size(kPlayableGames)];
    // The card is found by its object name, "Card_" followed by the game's type name. The index
    // above wraps at the nine playable games, so _nextGame 9 is Puzzle again.
    engine::GameObject* card = engine::GameObject::Find("Card_" + std::string(GameTypeName(game)));
    if (!card) {
        co_await engine::NextFrame();
        co_return;
    }
    co_await Think(0.8f, 1.6f);
    // A card off the middle is only centred by the first tap; a second tap opens its game.
    for (int tap = 0; tap < 2 && ActiveSceneName() == GAME_SELECTION_SCENE; ++tap) {
        co_await WaitWhileBlocked();
        // The first tap may already have opened the game while this waited, and the card belongs
        // to the scene that was left.
        if (ActiveSceneName() != GAME_SELECTION_SCENE) break;
        co_await TapCentreOf(*card);
        co_await Think(0.9f, 1.4f);
    }
    co_await WaitForSceneChange(GAME_SELECTION_SCENE);
    // Moves on only when the scene of this very game is up; after a missed tap the same game is
    // tried again.
    if (ActiveSceneName() == GameTypeName(game)) ++_nextGame;
}

engine::Routine ShellAutoPlayer::OnGameOver(engine::Scene& gameOver) {
    co_await Think(1.5f, 2.5f);
    const int wanted = 2 + RandomIndex(3);
    // Only a tap on a balloon raises the count, so passes that find none in reach don't use up the
    // wanted number.
    for (int popped = 0; popped < wanted;) {
        // The game over's offer of more games covers the balloons.
        co_await CloseMoreGames();
        engine::GameObject* balloons = FindInScene(gameOver, "Balloons");
        if (!balloons) break;
        // Collected anew on each pass, since balloons move and disappear between taps.
        const auto candidates = balloons->GetComponentsInChildren<GameOver::GameOverPopable>();
        engine::GameObject* target = nullptr;
        for (GameOver::GameOverPopable* balloon : candidates) {
            const engine::Vector2 at = ScreenCentreOf(*balloon->rectTransform());
            // Takes the first balloon between 15% and 80% of the height, from 150 to 800 on a
            // screen 1000 high, which leaves out the edges.
            if (IsOnScreen(at) && at.y > engine::Screen::height() * 0.15f &&
                at.y < engine::Screen::height() * 0.8f) {
                target = balloon->gameObject();
                break;
            }
        }
        if (!target) {
            co_await engine::WaitForSeconds(0.2);
            continue;
        }
        co_await TapCentreOf(*target);
        ++popped;
        co_await Think(0.3f, 0.9f);
    }
    // The offer may also have opened after the last balloon, and it would cover the home button.
    co_await CloseMoreGames();
    if (engine::GameObject* home = FindInScene(gameOver, "HomeButton")) co_await TapCentreOf(*home);
    // Waits until the scene is really gone; returning sooner would let Play find it by name and
    // start this handler again.
    co_await engine::WaitUntil([] { return engine::SceneManager::GetSceneByName("GameOver") == nullptr; });
}

// The centre is worked out right before the press, so a moving object is hit where it is now; an
// object without a rectangle is left untapped.
engine::Routine ShellAutoPlayer::TapCentreOf(engine::GameObject& object) {
    engine::RectTransform* rect = object.rectTransform();
    if (!rect) co_return;
    co_await Press(ScreenCentreOf(*rect));
    co_await Release();
}

engine::Routine ShellAutoPlayer::WaitForSceneChange(const std::string& from) {
    // Gives up after a while, so a tap that missed is tried again.
    for (int frame = 0; frame < 240 && ActiveSceneName() == from; ++frame) co_await engine::NextFrame();
}

}  // namespace Farm
