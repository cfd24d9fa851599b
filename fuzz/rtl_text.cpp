// Right-to-left text: whatever the text and options, GetRTLText ends, and gives valid UTF-8. The
// first three bytes choose the options (flags, line width); the rest is the text. Every other
// input also goes through a text component, so that the line wrapping by the font runs too.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "core/RTLUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Unicode.h"
#include "engine/ui/Text.h"

namespace {

engine::ui::Text* Label() {
    static engine::ui::Text* text = [] {
        engine::GameObject* object = engine::GameObject::CreateUI("Label");
        object->rectTransform()->sizeDelta = {300, 100};
        auto* label = object->AddComponent<engine::ui::Text>();
        label->font = "Noto Sans";
        label->fontSize = 24;
        return label;
    }();
    return text;
}

bool IsValidUtf8(const std::string& text) {
    return engine::EncodeUtf8(engine::DecodeUtf8(text)) == text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    RiloCore::RTLUtils::RTLData options;
    options.lines = data[0] & 1;
    options.removeLines = data[0] & 2;
    options.align = data[0] & 4;
    options.forceRTL = data[0] & 8;
    options.forceLTR = data[0] & 16;
    options.fixedLineSize = static_cast<std::int8_t>(data[1]) * 8;
    options.fixedFontSize = data[0] & 32 ? static_cast<float>(data[2] % 64) : -1;
    const std::string text(farmfuzz::AsText(data + 3, size - 3));
    engine::ui::Text* graphic = data[0] & 64 ? Label() : nullptr;
    if (graphic) graphic->resizeTextForBestFit = data[0] & 128;
    const std::string out = RiloCore::RTLUtils::GetRTLText(text, &options, graphic);
    if (!IsValidUtf8(out)) std::abort();
    return 0;
}
