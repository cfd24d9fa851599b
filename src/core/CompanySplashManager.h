#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
class SpriteAtlas;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace RiloCore {

// The maker's animated logo, played frame by frame from the moment the splash scene is created:
// a cat peeks out, leaps across, peeks again from behind the logo and touches it while the four
// letters light up, with sounds on the frames. At the end one completed launch is counted and the
// app moves on to the next build index.
class CompanySplashManager : public engine::Component {
  public:
    // Frame-name prefixes; a frame's name is the prefix and its number in four digits.
    static constexpr const char* CAT_PEAKING = "cat_peaking";
    static constexpr const char* CAT_JUMP = "cat_jump";
    static constexpr const char* CAT_PEAKS = "cat_peaks";
    // Seconds per animation frame, whatever the name says.
    static constexpr double FRAMES_PER_SECONDES = 0.05;

    // When set, the end of the splash calls it, once, instead of moving on.
    static inline std::function<void()> DoThisInsteadOfLoadingNextScene;

    engine::Ref<engine::ui::Image> catImage;
    engine::Ref<engine::ui::Image> catPawsImage;
    engine::Ref<engine::Transform> pawsTarget;
    std::shared_ptr<engine::SpriteAtlas> cateAtlas;
    // The splash screen's rectangle; the sequence does not use it.
    engine::Ref<engine::RectTransform> screen;
    // The logo's letters in reading order, each tinted white as it lights up.
    engine::Ref<engine::GameObject> letterRFull;
    engine::Ref<engine::GameObject> letterIFull;
    engine::Ref<engine::GameObject> letterLFull;
    engine::Ref<engine::GameObject> letterOFull;

    // The skip: moves on at once, but only once a splash has run to its end in some launch.
    void MoveToTheNextScreen();

  protected:
    void Awake() override;

  private:
    engine::Routine PlaySequence();
    // Shows the frame at the sprite's own size; Put only swaps the sprite.
    void ShowFrame(const char* prefix, int frame);
    void PutFrame(const char* prefix, int frame);
    void PutSprite(engine::ui::Image& image, const std::string& spriteName) const;
    void StartLeap();
    void MoveBehindTheLogo();
    void BeforePeaksFrame(int frame);
    void MovePaws(engine::Vector3 to);
    static void LightUp(const engine::Ref<engine::GameObject>& letter);

    void NextSceneStep(const std::function<void()>& action);
    void MoveToNextBuildIndex();
    static void Play(const char* clipName);

    engine::Vector3 _pawsStartPosition;
};

}  // namespace RiloCore
