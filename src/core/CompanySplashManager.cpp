/*
 * Runs one timed routine that swaps sprites on the cat image, moves it with tweens and plays
 * sounds at set frames. The frame loops set the pace; the tweens run beside them and are not
 * waited for, so a change to a frame count or frame time also calls for a look at the tween
 * durations. StartLeap has to run before MoveBehindTheLogo, as it centres the pivot that the later
 * position refers to. The normal end and the skip both leave through NextSceneStep, where a hook
 * can replace the scene change.
 */
#include "core/CompanySplashManager.h"

#include <cstdio>
#include <string>
#include <utility>

#include "core/Constants.h"
#include "core/ScreenLoader.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/anim/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace RiloCore {

namespace {

constexpr int PEAKING_FRAMES = 39;
constexpr int JUMP_FRAMES = 17;
constexpr int PEAKS_FRAMES = 26;
constexpr int BLINK_FRAME = 15;

// As long as the jump animation: 17 frames of 0.05 s make 0.85 s.
constexpr double LEAP_DURATION = 0.85;
constexpr double PAWS_DURATION = 0.1;
constexpr double LIGHT_UP_DURATION = 0.15;
// Where the leap frames are drawn against the peeking frames, and where the cat peeks from behind
// the logo, from the middle of the screen.
constexpr engine::Vector2 LEAP_OFFSET{102, -35};
constexpr engine::Vector2 BEHIND_THE_LOGO{204, -35};
constexpr float LEAP_LENGTH = 1024;

// The number is padded to four digits: "cat_jump" and 7 give "cat_jump0007".
std::string FrameName(const char* prefix, int frame) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", frame);
    return prefix + std::string(number);
}

engine::WaitForSeconds OneFrame() {
    return engine::WaitForSeconds(CompanySplashManager::FRAMES_PER_SECONDES);
}

}  // namespace

void CompanySplashManager::Awake() {
    StartRoutine(PlaySequence(), "PlaySequence");
}

// The waits add up to about 6 seconds, of which 1.95 are the 39 peeking frames and 1.3 the 26
// frames behind the logo.
engine::Routine CompanySplashManager::PlaySequence() {
    co_await engine::WaitForSeconds(0.14);
    Play("01_Cubes");
    co_await engine::WaitForSeconds(0.76);

    Play("02_Meow");
    Play("02_LogoMusic");
    ShowFrame(CAT_PEAKING, 1);
    co_await OneFrame();
    for (int frame = 2; frame <= PEAKING_FRAMES; ++frame) {
        if (frame == BLINK_FRAME) Play("03_Blink");
        ShowFrame(CAT_PEAKING, frame);
        co_await OneFrame();
    }

    Play("04_Leap");
    ShowFrame(CAT_PEAKING, 1);
    co_await OneFrame();
    StartLeap();
    ShowFrame(CAT_JUMP, 1);
    co_await OneFrame();
    for (int frame = 2; frame <= JUMP_FRAMES; ++frame) {
        ShowFrame(CAT_JUMP, frame);
        co_await OneFrame();
    }
    // Out of sight until it comes up behind the logo.
    PutFrame(CAT_PEAKING, 1);
    co_await OneFrame();

    MoveBehindTheLogo();
    Play("05_KittenPeeks");
    ShowFrame(CAT_PEAKS, 1);
    co_await OneFrame();
    for (int frame = 2; frame <= PEAKS_FRAMES; ++frame) {
        BeforePeaksFrame(frame);
        ShowFrame(CAT_PEAKS, frame);
        co_await OneFrame();
    }

    co_await engine::WaitForSeconds(0.9);
    // Counted before moving on, so the launch counts even when a hook takes over.
    // MoveToTheNextScreen reads this count to decide whether skipping is allowed.
    Utils::IncrementPlayerPrefsInt(Constants::PlayerPrefsKeys::APP_LAUNCH);
    NextSceneStep([this] { MoveToNextBuildIndex(); });
}

void CompanySplashManager::MoveToTheNextScreen() {
    if (engine::PlayerPrefs::GetInt(Constants::PlayerPrefsKeys::APP_LAUNCH, 0) <= 0) return;
    // The voice is part of the default action, so a hook replaces both it and the scene change.
    NextSceneStep([this] {
        MoveToNextBuildIndex();
        Play("RILO_Voice_8");
    });
}

void CompanySplashManager::ShowFrame(const char* prefix, int frame) {
    PutFrame(prefix, frame);
    if (catImage) catImage->SetNativeSize();
}

void CompanySplashManager::PutFrame(const char* prefix, int frame) {
    if (catImage) PutSprite(*catImage, FrameName(prefix, frame));
}

void CompanySplashManager::PutSprite(engine::ui::Image& image, const std::string& spriteName) const {
    // Without an atlas the images stay as the scene set them, while the timing and the sounds go
    // on.
    if (!cateAtlas) return;
    // A missing sprite (logged by the atlas) keeps the one before rather than show a blank box.
    if (auto sprite = cateAtlas->GetSprite(spriteName)) {
        image.sprite = std::move(sprite);
        // The scene keeps the picture hidden until it has something to show.
        image.SetEnabled(true);
    }
}

void CompanySplashManager::StartLeap() {
    // Only the sprite is swapped here, so the width read below is still that of the peeking frame;
    // the ShowFrame that follows sets the jump's own size.
    PutFrame(CAT_JUMP, 1);
    if (!catImage) return;
    engine::RectTransform* cat = catImage->rectTransform();
    cat->pivot = {0.5f, 0.5f};
    // Centring the pivot alone would shift a picture pivoted at its left edge by half its width to
    // the left; adding that half makes up for it.
    cat->anchoredPosition += engine::Vector2{cat->rect().width / 2, 0} + LEAP_OFFSET;
    // Half the reference screen's width, in pixels (world space) at the canvas's scale, so that
    // it lands where it should however wide the scene made its canvas.
    const engine::Vector3 leap{-LEAP_LENGTH * cat->lossyScale().x, 0, 0};
    // The target is in world space: at a canvas scale of 0.5 the cat travels 512 to the left.
    engine::Tween::Move(cat->gameObject(), cat->position() + leap, LEAP_DURATION);
}

void CompanySplashManager::MoveBehindTheLogo() {
    if (catImage) {
        engine::RectTransform* cat = catImage->rectTransform();
        // With both anchors at the parent's centre, the position below counts from there and no
        // longer from where the leap ended.
        cat->anchorMin = cat->anchorMax = {0.5f, 0.5f};
        cat->anchoredPosition = BEHIND_THE_LOGO;
    }
    _pawsStartPosition = {};
}

// Runs just before a frame is shown, from frame 2 on. The letters light up on frames 2, 5, 8 and
// 11, three frames or 0.15 s apart, which is LIGHT_UP_DURATION, so one is done about when the next
// starts.
void CompanySplashManager::BeforePeaksFrame(int frame) {
    switch (frame) {
        case 2:
            Play("06_LogoBells");
            LightUp(letterRFull);
            break;
        case 4:
            if (catPawsImage) PutSprite(*catPawsImage, "cat_Peaks_pawRight");
            // Has to be read before the move starts, since frame 6 sends the paws back to this
            // place.
            if (catPawsImage) _pawsStartPosition = catPawsImage->transform()->position();
            if (pawsTarget) MovePaws(pawsTarget->position());
            break;
        case 5:
            LightUp(letterIFull);
            break;
        case 6:
            if (catPawsImage) PutSprite(*catPawsImage, "cat_peaks_paws");
            // Two frames after the move out, 0.1 s or just PAWS_DURATION, so the paws have about
            // reached the target when they turn back.
            MovePaws(_pawsStartPosition);
            Play("RILO_Voice_8");
            break;
        case 8:
            LightUp(letterLFull);
            break;
        case 11:
            LightUp(letterOFull);
            break;
        default:
            break;
    }
}

void CompanySplashManager::MovePaws(engine::Vector3 to) {
    if (catPawsImage) engine::Tween::Move(catPawsImage->gameObject(), to, PAWS_DURATION);
}

void CompanySplashManager::LightUp(const engine::Ref<engine::GameObject>& letter) {
    if (!letter) return;
    engine::ui::UiTween::ColorOf(letter->GetComponent<engine::ui::Image>(), engine::Color::white(),
                                 LIGHT_UP_DURATION);
}

void CompanySplashManager::NextSceneStep(const std::function<void()>& action) {
    if (DoThisInsteadOfLoadingNextScene) {
        // Cleared first: the hook may set a new one.
        const auto instead = std::exchange(DoThisInsteadOfLoadingNextScene, nullptr);
        // Called through the local copy, so a hook that sets a new one does not overwrite the
        // function that is running.
        instead();
        return;
    }
    action();
}

void CompanySplashManager::MoveToNextBuildIndex() {
    ScreenLoader* loader = ScreenLoader::instance();
    const engine::Scene* splash = gameObject()->scene();
    if (!loader || !splash) {
        engine::Log::Error("CompanySplashManager has no screen loader to move on with");
        return;
    }
    // The target is the scene that follows in the build order, so the splash needs one after it.
    loader->MoveToScene(splash->buildIndex() + 1, 0, ScreenTransition::None);
}

void CompanySplashManager::Play(const char* clipName) {
    // Without a sound manager the splash plays silently and keeps its timing.
    if (SoundManager* sounds = SoundManager::instance()) sounds->Play(clipName, 1, 1, 0, false);
}

}  // namespace RiloCore
