#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

// One font file opened at one pixel size. Text is drawn left to right exactly as given.
class Font {
  public:
    // Null, with one logged error, when the file cannot be opened. The font library must be initialized.
    static std::unique_ptr<Font> Open(const std::string& path, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Provides(char32_t codepoint) const;
    int Advance(char32_t codepoint) const;
    int Ascent() const;
    // Below the baseline, as a positive number of pixels.
    int Descent() const;
    int LineSkip() const;
    int MeasureWidth(std::string_view utf8) const;
    // Glyphs blended onto transparency; empty for empty text.
    Image Render(std::string_view utf8, Rgba8 color) const;

  private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
