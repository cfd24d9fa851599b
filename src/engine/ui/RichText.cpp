/*
 * Turns marked-up text into bare characters plus one style per character. The parser offers the
 * stretch between a '<' and the next '>' to the tag reader; a recognised tag updates the list of
 * open tags, from which the current style is rebuilt, and anything else is copied out with that
 * style. Characters and styles are pushed together, so both sequences keep the same length and
 * share indices.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cstdlib>

namespace engine::ui {

namespace {

enum class TagKind { Bold, Italic, Color, Size };

struct Tag {
    TagKind kind;
    bool closing = false;
    RichStyle value;  // the colour or size an opening tag sets
};

// Reads hexadecimal digits of either case and scales the result to 0 to 1: "1a" gives 1 * 16 + 10
// = 26, then 26 / 255, about 0.102. One bad digit rejects the whole value.
std::optional<float> HexByte(std::u32string_view digits) {
    int value = 0;
    for (char32_t c : digits) {
        int digit = 0;
        if (c >= U'0' && c <= U'9') {
            digit = static_cast<int>(c - U'0');
        } else if (c >= U'a' && c <= U'f') {
            digit = static_cast<int>(c - U'a') + 10;
        } else if (c >= U'A' && c <= U'F') {
            digit = static_cast<int>(c - U'A') + 10;
        } else {
            return std::nullopt;
        }
        value = value * 16 + digit;
    }
    return static_cast<float>(value) / 255.0f;
}

std::optional<Color> ParseColor(std::u32string_view value) {
    struct Named {
        std::u32string_view name;
        Color color;
    };
    static constexpr Named kNamed[] = {
        {U"black", {0, 0, 0, 1}},      {U"white", {1, 1, 1, 1}},        {U"red", {1, 0, 0, 1}},
        {U"green", {0, 0.5f, 0, 1}},   {U"blue", {0, 0, 1, 1}},         {U"yellow", {1, 0.92f, 0.016f, 1}},
        {U"orange", {1, 0.65f, 0, 1}}, {U"purple", {0.5f, 0, 0.5f, 1}}, {U"brown", {0.65f, 0.16f, 0.16f, 1}},
    };
    for (const Named& named : kNamed) {
        // Names match exactly, so "Red" is not found here and then fails the '#' test below.
        if (named.name == value) return named.color;
    }
    // Seven characters are '#' and three pairs, nine add a pair for alpha. Checking the length
    // first means the loop below reads complete pairs and stays within the four channels.
    if (value.empty() || value[0] != U'#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    Color color;
    float* channels[] = {&color.r, &color.g, &color.b, &color.a};
    for (std::size_t i = 0; 1 + 2 * i < value.size(); ++i) {
        const std::optional<float> channel = HexByte(value.substr(1 + 2 * i, 2));
        if (!channel) return std::nullopt;
        *channels[i] = *channel;
    }
    return color;
}

std::optional<int> ParseSize(std::u32string_view value) {
    // Four digits at most keep the sum at 9999 or less, so it cannot overflow.
    if (value.empty() || value.size() > 4) return std::nullopt;
    int size = 0;
    for (char32_t c : value) {
        if (c < U'0' || c > U'9') return std::nullopt;
        size = size * 10 + static_cast<int>(c - U'0');
    }
    // Zero is refused, which leaves a tag such as <size=0> in the text.
    if (size <= 0) return std::nullopt;
    return size;
}

// The tag between '<' and '>' (both excluded), or nothing when it is not one we draw.
std::optional<Tag> ParseTag(std::u32string_view body) {
    Tag tag{TagKind::Bold, false, {}};
    if (!body.empty() && body[0] == U'/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const std::size_t equals = body.find(U'=');
    // Without '=' the search gives npos, and the name is then the whole body.
    const std::u32string_view name = body.substr(0, equals);
    const std::u32string_view value = equals == std::u32string_view::npos ? U"" : body.substr(equals + 1);
    const bool hasValue = equals != std::u32string_view::npos;
    if (name == U"b" || name == U"i") {
        if (hasValue) return std::nullopt;
        tag.kind = name == U"b" ? TagKind::Bold : TagKind::Italic;
        return tag;
    }
    if (name == U"color") {
        tag.kind = TagKind::Color;
        // A closing tag takes no value: "/color" is accepted, "/color=red" is not.
        if (tag.closing) return hasValue ? std::nullopt : std::optional<Tag>(tag);
        tag.value.color = ParseColor(value);
        return tag.value.color ? std::optional<Tag>(tag) : std::nullopt;
    }
    if (name == U"size") {
        tag.kind = TagKind::Size;
        if (tag.closing) return hasValue ? std::nullopt : std::optional<Tag>(tag);
        tag.value.size = ParseSize(value);
        return tag.value.size ? std::optional<Tag>(tag) : std::nullopt;
    }
    return std::nullopt;
}

// The open tags, innermost last; the style of a character is all of them applied in order.
class OpenTags {
  public:
    void Apply(const Tag& tag) {
        if (!tag.closing) {
            open_.push_back(tag);
            return;
        }
        // Closes the innermost open tag of its kind; with none open the tag means nothing.
        const auto found = std::find_if(open_.rbegin(), open_.rend(),
                                        [&](const Tag& open) { return open.kind == tag.kind; });
        // A reverse iterator's base lies one element after the one it refers to, hence the step
        // before converting. Only the matched tag goes, so in <b><i></b> the italic stays open.
        if (found != open_.rend()) open_.erase(std::next(found).base());
    }

    // Later tags overwrite earlier ones of their kind. With red and then blue open the colour is
    // blue, and closing the blue tag brings red back without any saved state.
    RichStyle Style() const {
        RichStyle style;
        for (const Tag& tag : open_) {
            switch (tag.kind) {
                case TagKind::Bold:
                    style.bold = true;
                    break;
                case TagKind::Italic:
                    style.italic = true;
                    break;
                case TagKind::Color:
                    style.color = tag.value.color;
                    break;
                case TagKind::Size:
                    style.size = tag.value.size;
                    break;
            }
        }
        return style;
    }

  private:
    std::vector<Tag> open_;
};

}  // namespace

RichText RichText::Parse(std::u32string_view text) {
    RichText out;
    out.plain.reserve(text.size());
    out.styles.reserve(text.size());
    OpenTags open;
    RichStyle style;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'<') {
            // If the stretch is no tag, only the '<' is copied and scanning resumes right after
            // it. In "<<b>x" the first '<' stays as text, the following <b> is still recognised,
            // and x comes out bold.
            const std::size_t close = text.find(U'>', i + 1);
            if (close != std::u32string_view::npos) {
                if (const std::optional<Tag> tag = ParseTag(text.substr(i + 1, close - i - 1))) {
                    open.Apply(*tag);
                    // The style changes only when a tag is applied, so it is kept between
                    // characters and not rebuilt for each one.
                    style = open.Style();
                    i = close + 1;
                    continue;
                }
            }
        }
        out.plain.push_back(text[i]);
        out.styles.push_back(style);
        ++i;
    }
    return out;
}

// Empty text counts as plain, since all_of holds for an empty range.
bool RichText::IsPlain() const {
    return std::all_of(styles.begin(), styles.end(), [](const RichStyle& s) { return s.IsPlain(); });
}

}  // namespace engine::ui
