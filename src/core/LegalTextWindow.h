#pragma once

#include <string>

#include "core/Window.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace RiloCore {

// A window that shows a whole text resource, in the chosen language where it has been written in
// it ("<resource>_<language>"), else the default one.
class LegalTextWindow : public Window {
  public:
    engine::Ref<engine::ui::Text> text;

    void CloseWindow() override;

  protected:
    explicit LegalTextWindow(std::string resource) : _resource(std::move(resource)) {}
    void Start() override;

  private:
    std::string _resource;
};

class PrivacyPolicy : public LegalTextWindow {
  public:
    static constexpr const char* TEXT_RESOURCE = "RiloCore/Text/privacy";
    PrivacyPolicy() : LegalTextWindow(TEXT_RESOURCE) {}
};

class TermsOfUse : public LegalTextWindow {
  public:
    static constexpr const char* TEXT_RESOURCE = "RiloCore/Text/tou";
    TermsOfUse() : LegalTextWindow(TEXT_RESOURCE) {}
};

}  // namespace RiloCore
