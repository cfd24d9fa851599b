#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace RiloCore {

// The parental gate: a small multiplication with three answers, one of them right. A right answer
// runs the caller's action; a wrong one, or the back key, closes the gate with a sound. The gate
// is hidden before either action runs, so an action may show it again. It is a permanent child of
// the window manager, which shows it through its gate operations.
class ParentalControl : public engine::Component {
  public:
    static constexpr const char* DRILL_FORMAT = "{0}x{1}=";
    static constexpr int ANSWER_COUNT = 3;
    // The back key answers with this index.
    static constexpr int BACK_KEY = -1;

    engine::Ref<engine::ui::Text> drill;
    std::array<engine::Ref<engine::ui::Text>, ANSWER_COUNT> answersTexts;
    // The gate's panel, active while shown.
    engine::Ref<engine::GameObject> window;

    // A new question, and the gate shown.
    void Init(std::function<void()> onRightAnswer, std::function<void()> onWrongAnswer = {});
    // Answer button i answers i; the back key answers BACK_KEY.
    void Hide(int buttonIndex);
    bool IsShowing() const;
    int correctAnswerIndex() const { return _correctAnswerIndex; }

  protected:
    void Awake() override;

  private:
    void SetUpQuestion();

    engine::Ref<engine::ui::Image> _image;
    std::function<void()> _onRightAnswer, _onWrongAnswer;
    int _correctAnswerIndex = 0;
};

}  // namespace RiloCore
