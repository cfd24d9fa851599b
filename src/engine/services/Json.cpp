#include "engine/services/Json.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>
#include <unordered_map>

namespace engine {

namespace {

const Json& NullValue() {
    static const Json null;
    return null;
}

const Json::Items& EmptyItems() {
    static const Json::Items empty;
    return empty;
}

const Json::Members& EmptyMembers() {
    static const Json::Members empty;
    return empty;
}

const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}

// ---- UTF-8 ------------------------------------------------------------------------------------

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid
// (overlong forms, surrogates and code points above U+10FFFF are invalid).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t n;
    uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char cc = byte(i + k);
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    if (n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return 0;
    if (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return 0;
    return n;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// ---- Writer -----------------------------------------------------------------------------------

void WriteString(std::string& out, std::string_view s) {
    static const char* const kHex = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const std::size_t n = Utf8SequenceLength(s, i);
            if (n == 0) {
                out += "\xEF\xBF\xBD";  // U+FFFD: the output stays valid UTF-8
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

void WriteDouble(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, d);
    std::string_view text(buf, static_cast<std::size_t>(result.ptr - buf));
    out.append(text);
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

void WriteNewline(std::string& out, int indent, int depth) {
    out += '\n';
    out.append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(depth), ' ');
}

void WriteValue(std::string& out, const Json& v, int indent, int depth) {
    switch (v.kind()) {
        case Json::Kind::Null:
            out += "null";
            break;
        case Json::Kind::Bool:
            out += v.AsBool() ? "true" : "false";
            break;
        case Json::Kind::Int: {
            char buf[32];
            const auto result = std::to_chars(buf, buf + sizeof buf, v.AsInt());
            out.append(buf, result.ptr);
            break;
        }
        case Json::Kind::Double:
            WriteDouble(out, v.AsDouble());
            break;
        case Json::Kind::String:
            WriteString(out, v.StringRef());
            break;
        case Json::Kind::Array: {
            const auto& items = v.items();
            out += '[';
            bool first = true;
            for (const auto& item : items) {
                if (!first) out += ',';
                first = false;
                if (indent >= 0) WriteNewline(out, indent, depth + 1);
                WriteValue(out, item, indent, depth + 1);
            }
            if (indent >= 0 && !items.empty()) WriteNewline(out, indent, depth);
            out += ']';
            break;
        }
        case Json::Kind::Object: {
            const auto& members = v.members();
            out += '{';
            bool first = true;
            for (const auto& [key, value] : members) {
                if (!first) out += ',';
                first = false;
                if (indent >= 0) WriteNewline(out, indent, depth + 1);
                WriteString(out, key);
                out += indent >= 0 ? ": " : ":";
                WriteValue(out, value, indent, depth + 1);
            }
            if (indent >= 0 && !members.empty()) WriteNewline(out, indent, depth);
            out += '}';
            break;
        }
    }
}

// ---- Reader -----------------------------------------------------------------------------------

constexpr int kMaxDepth = 512;
constexpr std::size_t kIndexFrom = 16;

class Parser {
  public:
    explicit Parser(std::string_view text) : s_(text) {}

    std::optional<Json> Run(std::string* error) {
        SkipSpace();
        std::optional<Json> value;
        if (pos_ >= s_.size()) {
            Fail("unexpected end of input, expected a value");
        } else {
            value = ParseValue(0);
            if (value) {
                SkipSpace();
                if (pos_ < s_.size()) Fail("unexpected character after the value");
            }
        }
        if (failed_) {
            if (error) *error = error_;
            return std::nullopt;
        }
        if (error) error->clear();
        return value;
    }

  private:
    void Fail(std::string_view message) {
        if (failed_) return;
        failed_ = true;
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i) {
            if (s_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        error_ = "JSON parse error at line " + std::to_string(line) + ", column " + std::to_string(column) +
                 ": " + std::string(message);
    }

    void SkipSpace() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }

    bool Literal(std::string_view word) {
        if (s_.substr(pos_, word.size()) == word) {
            pos_ += word.size();
            return true;
        }
        Fail("invalid literal");
        return false;
    }

    std::optional<Json> ParseValue(int depth) {
        if (depth > kMaxDepth) {
            Fail("nesting too deep");
            return std::nullopt;
        }
        if (pos_ >= s_.size()) {
            Fail("unexpected end of input, expected a value");
            return std::nullopt;
        }
        const char c = s_[pos_];
        switch (c) {
            case 'n':
                if (Literal("null")) return Json();
                return std::nullopt;
            case 't':
                if (Literal("true")) return Json(true);
                return std::nullopt;
            case 'f':
                if (Literal("false")) return Json(false);
                return std::nullopt;
            case '"': {
                std::string text;
                if (!ParseString(text)) return std::nullopt;
                return Json(std::move(text));
            }
            case '[':
                return ParseArray(depth);
            case '{':
                return ParseObject(depth);
            default:
                if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber();
                Fail("unexpected character, expected a value");
                return std::nullopt;
        }
    }

    std::optional<Json> ParseArray(int depth) {
        ++pos_;  // '['
        Json array = Json::Array();
        SkipSpace();
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return array;
        }
        for (;;) {
            SkipSpace();
            auto item = ParseValue(depth + 1);
            if (!item) return std::nullopt;
            array.items().push_back(std::move(*item));
            SkipSpace();
            if (pos_ >= s_.size()) {
                Fail("unexpected end of input in an array");
                return std::nullopt;
            }
            if (s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (s_[pos_] == ']') {
                ++pos_;
                return array;
            }
            Fail("expected ',' or ']' in an array");
            return std::nullopt;
        }
    }

    std::optional<Json> ParseObject(int depth) {
        ++pos_;  // '{'
        Json object = Json::Object();
        auto& members = object.members();
        // Index of the keys seen, built only for big objects, so that repeated keys stay cheap.
        std::unordered_map<std::string, std::size_t> index;
        SkipSpace();
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return object;
        }
        for (;;) {
            SkipSpace();
            if (pos_ >= s_.size() || s_[pos_] != '"') {
                Fail("expected a string key in an object");
                return std::nullopt;
            }
            std::string key;
            if (!ParseString(key)) return std::nullopt;
            SkipSpace();
            if (pos_ >= s_.size() || s_[pos_] != ':') {
                Fail("expected ':' after an object key");
                return std::nullopt;
            }
            ++pos_;
            SkipSpace();
            auto value = ParseValue(depth + 1);
            if (!value) return std::nullopt;
            // A repeated key: the last value wins, in the first one's place.
            if (members.size() < kIndexFrom) {
                bool replaced = false;
                for (auto& member : members) {
                    if (member.first == key) {
                        member.second = std::move(*value);
                        replaced = true;
                        break;
                    }
                }
                if (!replaced) members.emplace_back(std::move(key), std::move(*value));
                if (members.size() == kIndexFrom)
                    for (std::size_t i = 0; i < members.size(); ++i) index.emplace(members[i].first, i);
            } else if (auto it = index.find(key); it != index.end()) {
                members[it->second].second = std::move(*value);
            } else {
                index.emplace(key, members.size());
                members.emplace_back(std::move(key), std::move(*value));
            }
            SkipSpace();
            if (pos_ >= s_.size()) {
                Fail("unexpected end of input in an object");
                return std::nullopt;
            }
            if (s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (s_[pos_] == '}') {
                ++pos_;
                return object;
            }
            Fail("expected ',' or '}' in an object");
            return std::nullopt;
        }
    }

    bool Hex4(uint32_t& out) {
        if (pos_ + 4 > s_.size()) {
            Fail("incomplete \\u escape");
            return false;
        }
        out = 0;
        for (int k = 0; k < 4; ++k) {
            const char h = s_[pos_ + static_cast<std::size_t>(k)];
            out <<= 4;
            if (h >= '0' && h <= '9')
                out |= static_cast<uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f')
                out |= static_cast<uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                out |= static_cast<uint32_t>(h - 'A' + 10);
            else {
                Fail("invalid hex digit in a \\u escape");
                return false;
            }
        }
        pos_ += 4;
        return true;
    }

    bool ParseString(std::string& out) {
        ++pos_;  // opening quote
        for (;;) {
            if (pos_ >= s_.size()) {
                Fail("unterminated string");
                return false;
            }
            const unsigned char c = static_cast<unsigned char>(s_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20) {
                Fail("control character in a string");
                return false;
            }
            if (c >= 0x80) {
                const std::size_t n = Utf8SequenceLength(s_, pos_);
                if (n == 0) {
                    Fail("invalid UTF-8 in a string");
                    return false;
                }
                out.append(s_.substr(pos_, n));
                pos_ += n;
                continue;
            }
            if (c != '\\') {
                out += static_cast<char>(c);
                ++pos_;
                continue;
            }
            ++pos_;
            if (pos_ >= s_.size()) {
                Fail("unterminated string");
                return false;
            }
            const char e = s_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    uint32_t cp;
                    if (!Hex4(cp)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        uint32_t low;
                        if (s_.substr(pos_, 2) != "\\u") {
                            Fail("unpaired surrogate in a \\u escape");
                            return false;
                        }
                        pos_ += 2;
                        if (!Hex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) {
                            Fail("unpaired surrogate in a \\u escape");
                            return false;
                        }
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        Fail("unpaired surrogate in a \\u escape");
                        return false;
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    Fail("invalid escape in a string");
                    return false;
            }
        }
    }

    std::optional<Json> ParseNumber() {
        const std::size_t start = pos_;
        bool integral = true;
        if (s_[pos_] == '-') ++pos_;
        if (pos_ >= s_.size() || !IsDigit(s_[pos_])) {
            Fail("invalid number");
            return std::nullopt;
        }
        if (s_[pos_] == '0') {
            ++pos_;
            if (pos_ < s_.size() && IsDigit(s_[pos_])) {
                Fail("leading zeros are not allowed in a number");
                return std::nullopt;
            }
        } else {
            while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
        }
        if (pos_ < s_.size() && s_[pos_] == '.') {
            integral = false;
            ++pos_;
            if (pos_ >= s_.size() || !IsDigit(s_[pos_])) {
                Fail("expected a digit after the decimal point");
                return std::nullopt;
            }
            while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            integral = false;
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
            if (pos_ >= s_.size() || !IsDigit(s_[pos_])) {
                Fail("expected a digit in the exponent");
                return std::nullopt;
            }
            while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
        }
        const char* first = s_.data() + start;
        const char* last = s_.data() + pos_;
        if (integral) {
            int64_t value = 0;
            const auto result = std::from_chars(first, last, value);
            if (result.ec == std::errc() && result.ptr == last) return Json(value);
            // Out of the int64 range: fall through to a double.
        }
        double d = 0.0;
        const auto result = std::from_chars(first, last, d);
        if (result.ec == std::errc::result_out_of_range) {
            // Too large: an infinity (which cannot be written back); too small: zero.
            // Decide from the exponent's sign as from_chars leaves d untouched.
            std::string_view text(first, static_cast<std::size_t>(last - first));
            const auto e = text.find_first_of("eE");
            const bool tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
            const bool negative = text[0] == '-';
            d = tiny ? (negative ? -0.0 : 0.0)
                     : (negative ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity());
        } else if (result.ec != std::errc() || result.ptr != last) {
            Fail("invalid number");
            return std::nullopt;
        }
        return Json(d);
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view s_;
    std::size_t pos_ = 0;
    bool failed_ = false;
    std::string error_;
};

}  // namespace

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Object();
    for (const auto& member : members) object.Set(member.first, member.second);
    return object;
}

Json Json::Array(std::initializer_list<Json> items) {
    return Json(Items(items));
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    try {
        return Parser(text).Run(error);
    } catch (const std::exception& e) {  // out of memory
        if (error) *error = std::string("JSON parse error: ") + e.what();
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    std::string out;
    WriteValue(out, *this, indent, 0);
    return out;
}

const char* Json::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "bool";
        case Kind::Int:
            return "integer";
        case Kind::Double:
            return "double";
        case Kind::String:
            return "string";
        case Kind::Array:
            return "array";
        case Kind::Object:
            return "object";
    }
    return "unknown";
}

int64_t Json::AsInt(int64_t fallback) const {
    if (const auto* v = std::get_if<int64_t>(&value_)) return *v;
    return fallback;
}

double Json::AsDouble(double fallback) const {
    if (const auto* v = std::get_if<double>(&value_)) return *v;
    if (const auto* v = std::get_if<int64_t>(&value_)) return static_cast<double>(*v);
    return fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    if (const auto* v = std::get_if<std::string>(&value_)) return *v;
    return std::string(fallback);
}

bool Json::AsBool(bool fallback) const {
    if (const auto* v = std::get_if<bool>(&value_)) return *v;
    return fallback;
}

const std::string& Json::StringRef() const {
    if (const auto* v = std::get_if<std::string>(&value_)) return *v;
    return EmptyString();
}

Json& Json::operator[](std::string_view key) {
    if (Json* found = Find(key)) return *found;
    auto& list = members();
    list.emplace_back(std::string(key), Json());
    return list.back().second;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : NullValue();
}

const Json* Json::Find(std::string_view key) const {
    const auto* list = std::get_if<Members>(&value_);
    if (!list) return nullptr;
    for (const auto& member : *list)
        if (member.first == key) return &member.second;
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(static_cast<const Json*>(this)->Find(key));
}

Json& Json::Set(std::string_view key, Json value) & {
    if (Json* found = Find(key)) {
        *found = std::move(value);
    } else {
        members().emplace_back(std::string(key), std::move(value));
    }
    return *this;
}

Json&& Json::Set(std::string_view key, Json value) && {
    Set(key, std::move(value));
    return std::move(*this);
}

bool Json::Erase(std::string_view key) {
    auto* list = std::get_if<Members>(&value_);
    if (!list) return false;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (it->first == key) {
            list->erase(it);
            return true;
        }
    }
    return false;
}

Json& Json::Push(Json value) & {
    items().push_back(std::move(value));
    return *this;
}

Json&& Json::Push(Json value) && {
    Push(std::move(value));
    return std::move(*this);
}

const Json& Json::operator[](std::size_t index) const {
    const auto* list = std::get_if<Items>(&value_);
    if (!list || index >= list->size()) return NullValue();
    return (*list)[index];
}

Json& Json::operator[](std::size_t index) {
    auto& list = items();
    if (index >= list.size()) list.resize(index + 1);
    return list[index];
}

const Json* Json::At(std::size_t index) const {
    const auto* list = std::get_if<Items>(&value_);
    if (!list || index >= list->size()) return nullptr;
    return &(*list)[index];
}

Json* Json::At(std::size_t index) {
    auto* list = std::get_if<Items>(&value_);
    if (!list || index >= list->size()) return nullptr;
    return &(*list)[index];
}

std::size_t Json::size() const {
    if (const auto* list = std::get_if<Items>(&value_)) return list->size();
    if (const auto* list = std::get_if<Members>(&value_)) return list->size();
    return 0;
}

const Json::Items& Json::items() const {
    if (const auto* list = std::get_if<Items>(&value_)) return *list;
    return EmptyItems();
}

Json::Items& Json::items() {
    if (!std::holds_alternative<Items>(value_)) value_ = Items{};
    return std::get<Items>(value_);
}

const Json::Members& Json::members() const {
    if (const auto* list = std::get_if<Members>(&value_)) return *list;
    return EmptyMembers();
}

Json::Members& Json::members() {
    if (!std::holds_alternative<Members>(value_)) value_ = Members{};
    return std::get<Members>(value_);
}

bool operator==(const Json& a, const Json& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Json::Kind::Null:
            return true;
        case Json::Kind::Bool:
            return a.AsBool() == b.AsBool();
        case Json::Kind::Int:
            return a.AsInt() == b.AsInt();
        case Json::Kind::Double: {
            const double x = a.AsDouble(), y = b.AsDouble();
            return x == y || (std::isnan(x) && std::isnan(y));
        }
        case Json::Kind::String:
            return a.StringRef() == b.StringRef();
        case Json::Kind::Array:
            return a.items() == b.items();
        case Json::Kind::Object:
            return a.members() == b.members();
    }
    return false;
}

}  // namespace engine
