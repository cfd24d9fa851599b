#include "core/RTLUtils.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/LocalizationManager.h"
#include "engine/core/RectTransform.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Unicode.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFonts.h"

namespace RiloCore {

bool RTLUtils::ltrAnchor = true;
bool RTLUtils::currentLetterLtr = true;
std::vector<char32_t> RTLUtils::reverseLetters;
bool RTLUtils::mod = false;

namespace {

using engine::ui::Alignment;

// Tag marks are control characters: opening tags take 14 to 21, their closing tags 8 more.
constexpr char32_t FIRST_TAG_MARK = 0x0E;
constexpr char32_t LAST_TAG_MARK = 0x1F;
constexpr char32_t FIRST_OPENING_CODE = 14;
constexpr char32_t LAST_OPENING_CODE = 21;
constexpr char32_t CLOSING_OFFSET = 8;

bool IsRtlLetter(char32_t c) {
    return (c >= 0x0590 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsDigitLike(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == 0x02DA || c == 0x00B2 || c == 0x00B3 || c == 0x00B9 ||
           c == 0x2070 || (c >= 0x2074 && c <= 0x2079) || (c >= 0x2080 && c <= 0x2089);
}

bool IsBracket(char32_t c) {
    return c == U'(' || c == U')' || c == U'<' || c == U'>' || c == U'[' || c == U']' || c == U'{' ||
           c == U'}';
}

bool IsTagMark(char32_t c) {
    return c >= FIRST_TAG_MARK && c <= LAST_TAG_MARK;
}

bool IsLetter(char32_t c) {
    return engine::IsLetter(c);
}

void ReplaceAll(std::u32string& text, std::u32string_view what, std::u32string_view with) {
    for (std::size_t at = text.find(what); at != std::u32string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Only the side that the direction does not read from changes.
Alignment Flipped(Alignment alignment, bool isLtr) {
    const float x = engine::ui::AlignmentX(alignment);
    const bool onTheWrongSide = isLtr ? x == 1 : x == 0;
    return onTheWrongSide ? engine::ui::MirroredAlignment(alignment) : alignment;
}

}  // namespace

std::string RTLUtils::GetRTLText(std::string_view text, const RTLData* rtlData, engine::ui::Text* graphic) {
    if (text.empty()) return {};
    const RTLData defaults;
    const RTLData& data = rtlData ? *rtlData : defaults;
    std::u32string work = engine::DecodeUtf8(text);

    if (data.forceRTL) {
        ltrAnchor = false;
    } else if (data.forceLTR) {
        ltrAnchor = true;
    } else {
        ltrAnchor = true;
        for (char32_t c : work) {
            if (IsRtlLetter(c)) {
                ltrAnchor = false;
                break;
            }
            if (IsLetter(c)) break;
        }
    }
    mod = work.front() == U'~' && work.back() == U'~';

    std::vector<std::u32string> tags(LAST_TAG_MARK + 1);
    work = ReplaceTags(std::move(work), tags);

    if (graphic) {
        if (data.align) Aligned(ltrAnchor, graphic);
        if (!data.lines) {
            if (data.removeLines) std::replace(work.begin(), work.end(), U'\n', U' ');
        } else if (!(graphic->resizeTextForBestFit && !LocalizationManager::IsCurrentLanguageRTL())) {
            work = MakeLines(work, *graphic, data.fixedLineSize, data.fixedFontSize);
        }
    }

    std::u32string visual;
    visual.reserve(work.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t end = work.find(U'\n', start);
        visual += ReorderLine(std::u32string_view(work).substr(start, end - start));
        if (end == std::u32string::npos) break;
        visual += U'\n';
        start = end + 1;
    }
    return engine::EncodeUtf8(RestoreTags(visual, tags));
}

void RTLUtils::SetRTLText(std::string_view text, const RTLData* rtlData, engine::ui::Text* graphic) {
    if (!graphic) return;
    graphic->text = GetRTLText(text, rtlData, graphic);
}

void RTLUtils::Aligned(bool isLtr, engine::ui::Text* graphic) {
    if (!graphic) return;
    const Alignment flipped = Flipped(graphic->alignment, isLtr);
    // The text lays itself out again whenever its alignment differs from the last layout's.
    if (flipped != graphic->alignment) graphic->alignment = flipped;
}

// A tag runs from "~<" to the next "~". A "~<" with no "~" after it is left as text, with
// everything after it: there is no tag to take.
std::u32string RTLUtils::ReplaceTags(std::u32string text, std::vector<std::u32string>& tags) {
    std::size_t searchFrom = 0;
    while (true) {
        const std::size_t start = text.find(U"~<", searchFrom);
        if (start == std::u32string::npos) break;
        const std::size_t end = text.find(U'~', start + 1);
        if (end == std::u32string::npos) break;
        const std::u32string tag = text.substr(start + 1, end - start - 1);
        char32_t code = 0;
        if (tag.rfind(U"</", 0) == 0) {
            for (char32_t opening = FIRST_OPENING_CODE; opening <= LAST_OPENING_CODE; ++opening) {
                if (!tags[opening].empty() && tags[opening].substr(1, 2) == tag.substr(2, 2)) {
                    code = opening + CLOSING_OFFSET;
                    break;
                }
            }
        } else {
            code = LAST_OPENING_CODE;
            for (char32_t opening = FIRST_OPENING_CODE; opening <= LAST_OPENING_CODE; ++opening) {
                if (tags[opening].empty()) {
                    code = opening;
                    break;
                }
            }
        }
        const std::u32string marked = U"~" + tag + U"~";
        // A closing tag with nothing open to close would take another tag's mark: it is dropped.
        ReplaceAll(text, marked, code ? std::u32string(1, code) : std::u32string());
        if (code) tags[code] = tag;
        // A dropped tag can join a "~" before it to a "<" after it.
        searchFrom = start > 0 ? start - 1 : 0;
    }
    return text;
}

// In right-to-left text the run was reversed, so each tag mark now stands where its partner was.
// A mark with no tag recorded for it (a tag without its partner, or a control character that was
// in the text) is dropped.
std::u32string RTLUtils::RestoreTags(std::u32string_view text, const std::vector<std::u32string>& tags) {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (!IsTagMark(c)) {
            out.push_back(c);
            continue;
        }
        char32_t code = c;
        if (!ltrAnchor) {
            code = c < FIRST_OPENING_CODE + CLOSING_OFFSET ? c + CLOSING_OFFSET : c - CLOSING_OFFSET;
        }
        if (code < tags.size() && !tags[code].empty()) out += tags[code];
    }
    return out;
}

std::u32string RTLUtils::MakeLines(std::u32string_view text, const engine::ui::Text& graphic,
                                   std::int32_t fixedLineSize, float fixedFontSize) {
    const engine::RectTransform* rect = graphic.rectTransform();
    const float rectWidth = rect ? rect->rect().width : 0;
    const double width =
        fixedLineSize >= 0 ? fixedLineSize : static_cast<double>(rectWidth) + 1.0 + fixedLineSize;
    const long maxWidth = std::isfinite(width) ? std::lround(std::clamp(width, -1e9, 1e9)) : 0;
    const int fontSize =
        fixedFontSize > 0 ? static_cast<int>(std::min(fixedFontSize, 1e4f)) : graphic.fontSize;
    if (maxWidth == 0 || fontSize <= 0) return std::u32string(text);
    const engine::TextRasterizer font(engine::ui::UiFonts::library(), graphic.font, graphic.fontStyle,
                                      fontSize);
    if (!font.HasFont()) return std::u32string(text);

    std::u32string result;
    long lineWidth = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t space = text.find(U' ', start);
        const bool last = space == std::u32string_view::npos;
        const std::u32string_view word =
            text.substr(start, last ? std::u32string_view::npos : space + 1 - start);
        long wordWidth = 0;  // of the part after the word's last line break
        for (char32_t c : word) {
            if (c == U'\n') {
                if (lineWidth > maxWidth) result += U'\n';
                lineWidth = 0;
                wordWidth = 0;
                continue;
            }
            const int advance = font.Advance(c);
            lineWidth += advance;
            wordWidth += advance;
        }
        if (lineWidth > maxWidth) {
            if (!result.empty()) result += U'\n';
            result += word;
            lineWidth = wordWidth;
        } else {
            result += word;
        }
        if (last) break;
        start = space + 1;
    }
    return result;
}

std::u32string RTLUtils::ReorderLine(std::u32string_view line) {
    std::u32string out;
    out.reserve(line.size());
    reverseLetters.clear();
    const auto length = static_cast<std::ptrdiff_t>(line.size());
    const std::ptrdiff_t step = ltrAnchor ? 1 : -1;
    const std::vector<bool> ahead = RunsAhead(line);
    for (std::ptrdiff_t i = ltrAnchor ? 0 : length - 1; i >= 0 && i < length; i += step) {
        const char32_t c = Mirrored(line[static_cast<std::size_t>(i)]);
        // For a left-to-right base a right-to-left run is against it, and the other way round.
        const bool against = IsRtlRun(line, i, ahead) == ltrAnchor;
        if (against) {
            currentLetterLtr = !ltrAnchor;
            reverseLetters.push_back(c);
            continue;
        }
        currentLetterLtr = ltrAnchor;
        out.append(reverseLetters.rbegin(), reverseLetters.rend());
        reverseLetters.clear();
        out.push_back(c);
    }
    out.append(reverseLetters.rbegin(), reverseLetters.rend());
    reverseLetters.clear();
    return out;
}

std::optional<bool> RTLUtils::OwnRun(char32_t c, bool lastCharacter) {
    if (IsRtlLetter(c)) return true;
    if (!ltrAnchor && IsBracket(c)) return true;
    if (IsTagMark(c) && mod) return false;
    if (IsLetter(c) || IsDigitLike(c) || (ltrAnchor && IsBracket(c))) return false;
    if (lastCharacter) return !ltrAnchor;
    return std::nullopt;
}

// What a neutral character that looks ahead finds: the side of the next character that decides by
// itself, in the walk's direction. Looking ahead happens only in the state whose answer past the
// line's end is the base direction's own side. Filled from the far end of the walk, so a long run
// of spaces or punctuation costs one pass and no recursion.
std::vector<bool> RTLUtils::RunsAhead(std::u32string_view line) {
    const auto length = static_cast<std::ptrdiff_t>(line.size());
    std::vector<bool> ahead(line.size());
    bool next = !ltrAnchor;
    const std::ptrdiff_t step = ltrAnchor ? 1 : -1;
    for (std::ptrdiff_t i = ltrAnchor ? length - 1 : 0; i >= 0 && i < length; i -= step) {
        const std::optional<bool> own = OwnRun(line[static_cast<std::size_t>(i)], i == length - 1);
        next = own ? *own : next;
        ahead[static_cast<std::size_t>(i)] = next;
    }
    return ahead;
}

bool RTLUtils::IsRtlRun(std::u32string_view line, std::ptrdiff_t index, const std::vector<bool>& ahead) {
    const auto length = static_cast<std::ptrdiff_t>(line.size());
    if (index < 0 || index >= length) return currentLetterLtr;
    if (const std::optional<bool> own = OwnRun(line[static_cast<std::size_t>(index)], index == length - 1))
        return *own;
    // A neutral character keeps to the run the walk is in, unless that run is against the base:
    // then it joins whichever side comes next.
    const bool inBaseRun = currentLetterLtr == ltrAnchor;
    if (inBaseRun) return !ltrAnchor;
    const std::ptrdiff_t next = index + (ltrAnchor ? 1 : -1);
    if (next < 0 || next >= length) return currentLetterLtr;
    return ahead[static_cast<std::size_t>(next)];
}

char32_t RTLUtils::Mirrored(char32_t c) {
    static constexpr std::u32string_view PAIRS = U"()[]{}<>";
    const std::size_t at = ltrAnchor ? std::u32string_view::npos : PAIRS.find(c);
    return at == std::u32string_view::npos ? c : PAIRS[at ^ 1];
}

}  // namespace RiloCore
