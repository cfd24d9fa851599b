#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/FontTable.h"

namespace engine {

// Opens fonts by family, style and pixel size, once each. Fonts live as long as the library.
class FontLibrary {
  public:
    explicit FontLibrary(FontTable table = FontTable::Debian());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when the family is unknown or its file does not open; a file that fails is reported once.
    const Font* Get(std::string_view family, FontStyle style, int pixelSize);
    // The families that stand in for characters a family lacks, in the order to try them.
    const std::vector<std::string>& FallbackFamilies() const { return table_.FallbackFamilies(); }

  private:
    const Font* Open(const std::string& path, int pixelSize);

    FontTable table_;
    bool initialized_ = false;
    // A null entry is a file that failed to open, kept so that it is reported only once.
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
