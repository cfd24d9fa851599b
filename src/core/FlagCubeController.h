#pragma once

#include <string>
#include <vector>

#include "core/Country.h"
#include "core/SupportedLanguage.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace RiloCore {

// One cube of the language screen: a country's flag with its language's name, or, for a country
// with several languages, the number of them. Untranslated languages stay greyed with their "soon"
// marker and cannot be chosen: a tap only shakes the cube.
class FlagCubeController : public engine::Component {
  public:
    static constexpr const char* FLAGS_RESOURCES_PATH = "RiloCore/Art/flags/";
    static constexpr const char* FALLBACK_NAME_PICTURE = "lang_en_text";
    // A name picture is shown at its own size up to this width, and scaled down past it.
    static constexpr float NAME_WIDTH = 180;
    // Played when a cube that cannot be chosen is tapped.
    static constexpr const char* REFUSE_SOUND_EVENT = "NegativeFeedback";

    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> flag;
    engine::Ref<engine::GameObject> text;
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::GameObject> soon;
    engine::Ref<engine::GameObject> langsCountText;
    Country country;
    std::vector<SupportedLanguage> languages;

    static inline engine::Event<FlagCubeController*> OnTapLanguage;

    void Sync(const Country& country, const std::vector<SupportedLanguage>& languages);
    void Select();
    void Deselect();
    void OnTap();
    bool IsAvailable() const { return _available; }

    // Shows FLAGS_RESOURCES_PATH + name on the image at its natural size (greyed when asked); false,
    // logged, when there is no such picture.
    static bool ShowPicture(engine::ui::Image* image, const std::string& name, bool greyed);

  protected:
    void Awake() override;

  private:
    void ShowName(const SupportedLanguage& language);
    void ShowCount();
    void MakeAvailable();

    bool _available = false;
};

}  // namespace RiloCore
