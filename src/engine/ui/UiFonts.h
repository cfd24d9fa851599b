#pragma once

namespace engine {
class FontLibrary;
}

namespace engine::ui {

// The fonts texts are measured with, shared by everything in the process so that layout and drawing
// agree on every advance.
class UiFonts {
  public:
    static FontLibrary& library();
};

}  // namespace engine::ui
