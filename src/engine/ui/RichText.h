#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

// How a stretch of rich text differs from its text's own settings.
struct RichStyle {
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    std::optional<int> size;  // font size in the text's units

    bool operator==(const RichStyle&) const = default;
    bool IsPlain() const { return *this == RichStyle{}; }
};

// Text with its markup tags taken out: <b>, <i>, <color=#rrggbb>, <color=#rrggbbaa>, <color=name>,
// <size=N> and their closing tags, nested. A tag it does not know stays as text; a closing tag with
// nothing open to close is dropped.
struct RichText {
    std::u32string plain;
    std::vector<RichStyle> styles;  // one per character of plain

    static RichText Parse(std::u32string_view text);
    bool IsPlain() const;
};

}  // namespace engine::ui
