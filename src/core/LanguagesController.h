#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
struct ObjectTemplate;
}  // namespace engine

namespace RiloCore {

class FlagCubeController;

// The language screen, loaded over any scene: a grid of the countries' flags, and for a country with
// several languages a second grid of its languages. Choosing a language saves it and reloads the
// scene underneath; choosing the current one only closes the screen. The back key closes the grid of
// languages first, then the screen, never the scene below.
class LanguagesController : public engine::Component {
  public:
    std::shared_ptr<engine::ObjectTemplate> FlagCubeTemplate;
    engine::Ref<engine::GameObject> FlagsContainer;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> xButton;
    engine::Ref<engine::GameObject> backButton;

    void FillAllFlags();
    void ClearFlags();
    void OnTapFlag(FlagCubeController* cube);
    void OnTapBack();
    void Close();
    static void AnimatePopIn(engine::GameObject* obj, double delay, double time, float startFrom, float to);

    bool IsShowingLanguagesOfACountry() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    FlagCubeController* AddCube();
    bool OnBackKey();

    engine::Event<FlagCubeController*>::Token _tapToken = 0;
    std::function<bool()> _previousBackAction;
    bool _backActionSet = false;
};

}  // namespace RiloCore
