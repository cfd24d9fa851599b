/*
 * Asks for the product of two small factors and offers it among wrong numbers. Init stores the two
 * callbacks, sets a question and turns on the image and the panel; Hide turns both off, compares
 * the button's index with the stored one and runs the matching callback. IsShowing reads the image
 * alone, so the image and the panel are switched together.
 */
#include "core/ParentalControl.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/services/Trace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace RiloCore {

namespace {

constexpr int MIN_FACTOR = 2, MAX_FACTOR = 6;  // 2 to 5
// The upper end is excluded here too: draws run from 1 to 25, the largest product being 5 x 5 =
// 25. Stepping past a clash can still give 26 or 27.
constexpr int MIN_WRONG = 1, MAX_WRONG = 26;

std::string Drill(int a, int b) {
    std::string text = ParentalControl::DRILL_FORMAT;
    // Both placeholders must be in the format, since replacing at a position that was not found
    // throws. Factors 3 and 4 give "3x4=".
    text.replace(text.find("{0}"), 3, std::to_string(a));
    text.replace(text.find("{1}"), 3, std::to_string(b));
    return text;
}

}  // namespace

void ParentalControl::Awake() {
    _image = GetComponent<engine::ui::Image>();
}

bool ParentalControl::IsShowing() const {
    return _image && _image->enabled();
}

void ParentalControl::Init(std::function<void()> onRightAnswer, std::function<void()> onWrongAnswer) {
    // Looked up here as well, in case Init runs before Awake.
    if (!_image) _image = GetComponent<engine::ui::Image>();
    _onRightAnswer = std::move(onRightAnswer);
    _onWrongAnswer = std::move(onWrongAnswer);
    SetUpQuestion();
    if (_image) _image->SetEnabled(true);
    if (window) window->SetActive(true);
    engine::Trace::Emit("gate", engine::Json::Object({{"shown", true}}));
}

// The shared random source: a run with a seed asks the same questions, any other run new ones.
void ParentalControl::SetUpQuestion() {
    _correctAnswerIndex = engine::Random::Range(0, ANSWER_COUNT);
    const int a = engine::Random::Range(MIN_FACTOR, MAX_FACTOR);
    const int b = engine::Random::Range(MIN_FACTOR, MAX_FACTOR);
    const int product = a * b;
    if (drill) drill->text = Drill(a, b);
    std::vector<int> shown;
    for (int i = 0; i < ANSWER_COUNT; ++i) {
        int answer = product;
        if (i != _correctAnswerIndex) {
            answer = engine::Random::Range(MIN_WRONG, MAX_WRONG);
            // The product is barred separately because its own turn may come later in the loop.
            // With product 12 and 13 already shown, a draw of 12 steps to 13 and then to 14.
            while (answer == product || std::find(shown.begin(), shown.end(), answer) != shown.end())
                ++answer;
            shown.push_back(answer);
        }
        if (answersTexts[i]) answersTexts[i]->text = std::to_string(answer);
    }
}

void ParentalControl::Hide(int buttonIndex) {
    if (_image) _image->SetEnabled(false);
    if (window) window->SetActive(false);
    // The right index is 0 to 2, so BACK_KEY, which is -1, cannot match it.
    const char* answer = buttonIndex == _correctAnswerIndex ? "right"
                         : buttonIndex == BACK_KEY          ? "back"
                                                            : "wrong";
    engine::Trace::Emit("gate", engine::Json::Object({{"shown", false}, {"answer", answer}}));
    // Taken out first: an action that shows the gate again gives it new actions.
    const auto onRight = std::exchange(_onRightAnswer, {});
    const auto onWrong = std::exchange(_onWrongAnswer, {});
    if (buttonIndex == _correctAnswerIndex) {
        if (onRight) onRight();
        return;
    }
    // The back key runs this action too, although the trace tells it apart from a wrong answer.
    if (onWrong) onWrong();
    if (auto* windows = WindowManager::instance()) windows->PlayHideSound();
}

}  // namespace RiloCore
