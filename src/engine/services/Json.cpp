/*
 * Implements the Json value and its path to and from text. Parse lets nlohmann's reader send
 * events to a Builder, which assembles the tree on a stack of open containers; Dump copies the
 * tree into an nlohmann value and prints that. Const accessors answer a wrong kind or a missing
 * entry with a fallback, a null pointer or a shared empty value, while the mutable container
 * accessors convert the value to the kind they need.
 */
#include "engine/services/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <unordered_map>

namespace engine {

namespace {

// Const lookups return references, so a miss needs an object that outlives the call. This one and
// the empty containers below are shared by all misses.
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

// Reads into long double so that a number just beyond the range of a double still parses (it is
// then read again from its text as a double, which gives an infinity); the reader itself is
// nlohmann's, driven through its event interface so that members keep their order and integers
// stay apart from doubles.
using Reader = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                    std::uint64_t, long double>;
using Writer = nlohmann::ordered_json;

// Containers open at once during parsing: 512 nested arrays pass, the 513th stops the parse. This
// also bounds the recursion of ToWriter over a parsed value.
constexpr std::size_t kMaxDepth = 512;
// Objects with fewer members are searched one by one; from this size on the Builder uses a hash
// index.
constexpr std::size_t kIndexFrom = 16;

double DoubleFromText(const std::string& text) {
    double d = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), d);
    // Any other outcome leaves the parsed number in d. Out of range, the sign of the exponent
    // decides: "1e400" gives infinity, "-1e-400" gives -0.0.
    if (result.ec != std::errc::result_out_of_range) return d;
    // from_chars leaves d untouched: too large is an infinity (written back as null), too small zero.
    const auto e = text.find_first_of("eE");
    const bool tiny = e != std::string::npos && e + 1 < text.size() && text[e + 1] == '-';
    const bool negative = !text.empty() && text[0] == '-';
    if (tiny) return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

// "[json.exception.parse_error.101] parse error at line 1, column 2: ..." as "JSON parse error at ...".
std::string ErrorText(const nlohmann::detail::exception& ex) {
    std::string_view what = ex.what();
    if (const auto close = what.find("] "); close != std::string_view::npos) what.remove_prefix(close + 2);
    if (what.starts_with("parse error")) return "JSON " + std::string(what);
    // Other exceptions, such as a number overflow, do not start with those words and get them in
    // front.
    return "JSON parse error: " + std::string(what);
}

// Receives the reader's events, whose names and signatures nlohmann prescribes. Returning false
// from an event stops the parse. A scalar goes straight to Add; a container is pushed by Open,
// filled by the events that follow, and handed to Add by Close once complete.
class Builder {
  public:
    std::optional<Json> root;
    std::string error;

    bool null() { return Add(Json()); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(std::int64_t value) { return Add(Json(value)); }
    // The reader reports non-negative integers here. Those above INT64_MAX turn into doubles in
    // the Json constructor.
    bool number_unsigned(std::uint64_t value) { return Add(Json(value)); }
    // The long double is ignored and the text read again, so the value is rounded once, straight
    // to double.
    bool number_float(long double, const std::string& text) { return Add(Json(DoubleFromText(text))); }
    bool string(std::string& value) { return Add(Json(std::move(value))); }
    bool binary(Reader::binary_t&) { return Fail("JSON parse error: binary values are not JSON"); }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool key(std::string& key) {
        // Waits in the innermost object until its value arrives. Each open container has its own
        // key, so a nested object does not overwrite the key it will be stored under.
        open_.back().key = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        return Fail(ErrorText(ex));
    }

  private:
    // A container still being filled, with the key its next value belongs to.
    struct Container {
        Json value;
        std::string key;
        // Index of the keys seen, built only for big objects, so that repeated keys stay cheap.
        std::unordered_map<std::string, std::size_t> index;
    };

    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }

    bool Open(Json container) {
        if (open_.size() >= kMaxDepth)
            return Fail("JSON parse error: nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        open_.push_back({std::move(container), {}, {}});
        return true;
    }

    bool Close() {
        Json done = std::move(open_.back().value);
        // Has to come before Add, which stores into the last open container: by then that must be
        // the parent.
        open_.pop_back();
        return Add(std::move(done));
    }

    // Puts a finished value where it belongs: the root when nothing is open, else the end of the
    // innermost array, or the pending key of the innermost object.
    bool Add(Json value) {
        if (open_.empty()) {
            root = std::move(value);
            return true;
        }
        Container& into = open_.back();
        if (into.value.IsArray()) {
            into.value.items().push_back(std::move(value));
            return true;
        }
        // A repeated key: the last value wins, in the first one's place.
        auto& members = into.value.members();
        // The 16th distinct key builds the index from all members so far. From then on each new
        // key must go into both the index and the list. Positions stay valid because members are
        // not removed while parsing.
        if (members.size() < kIndexFrom) {
            if (Json* found = into.value.Find(into.key)) {
                *found = std::move(value);
                return true;
            }
            members.emplace_back(std::move(into.key), std::move(value));
            if (members.size() == kIndexFrom)
                for (std::size_t i = 0; i < members.size(); ++i) into.index.emplace(members[i].first, i);
        } else if (auto it = into.index.find(into.key); it != into.index.end()) {
            members[it->second].second = std::move(value);
        } else {
            // The index copies the key first, since the next line moves it away; the size before
            // the append is the new member's position.
            into.index.emplace(into.key, members.size());
            members.emplace_back(std::move(into.key), std::move(value));
        }
        return true;
    }

    // The path from the outermost open container to the innermost, which is last.
    std::vector<Container> open_;
};

// Copies the tree recursively into nlohmann's ordered type, which keeps the member order.
Writer ToWriter(const Json& v) {
    switch (v.kind()) {
        case Json::Kind::Null:
            return nullptr;
        case Json::Kind::Bool:
            return v.AsBool();
        case Json::Kind::Int:
            return v.AsInt();
        case Json::Kind::Double:
            return v.AsDouble();
        case Json::Kind::String:
            return v.StringRef();
        case Json::Kind::Array: {
            Writer array = Writer::array();
            for (const Json& item : v.items()) array.push_back(ToWriter(item));
            return array;
        }
        case Json::Kind::Object: {
            Writer object = Writer::object();
            // Should a caller have put a key in twice through members(), the last value wins in
            // the first one's place.
            for (const auto& [key, value] : v.members()) object[key] = ToWriter(value);
            return object;
        }
    }
    return nullptr;
}

// DEL is a control character too; it only ever appears inside strings, and never inside a
// multi-byte UTF-8 sequence, so escaping every one is safe.
void EscapeDelete(std::string& text) {
    if (text.find('\x7f') == std::string::npos) return;
    std::string escaped;
    // A DEL grows from one byte to six; the spare room covers one, and the string grows by itself
    // for more.
    escaped.reserve(text.size() + 8);
    for (const char c : text) {
        if (c == '\x7f')
            escaped += "\\u007f";
        else
            escaped += c;
    }
    text = std::move(escaped);
}

}  // namespace

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Object();
    // Going through Set means a repeated key keeps its first place and takes the last value.
    for (const auto& member : members) object.Set(member.first, member.second);
    return object;
}

Json Json::Array(std::initializer_list<Json> items) {
    return Json(Items(items));
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    Builder builder;
    bool ok = false;
    try {
        ok = Reader::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {  // out of memory
        builder.error = std::string("JSON parse error: ") + e.what();
    }
    // Both are checked because a root can exist after a failure: "1 2" stores 1 as the root, then
    // fails on the text after it.
    if (!ok || !builder.root) {
        if (error) *error = builder.error.empty() ? "JSON parse error" : builder.error;
        return std::nullopt;
    }
    // Clears a message left in the caller's string by an earlier parse.
    if (error) error->clear();
    return std::move(builder.root);
}

std::string Json::Dump(int indent) const {
    // The replace handler matters: with nlohmann's default one, invalid UTF-8 would make dump
    // throw.
    std::string text = ToWriter(*this).dump(indent, ' ', false, Writer::error_handler_t::replace);
    EscapeDelete(text);
    return text;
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
    // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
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

// The reference lasts only as long as this value is neither changed nor destroyed.
const std::string& Json::StringRef() const {
    if (const auto* v = std::get_if<std::string>(&value_)) return *v;
    return EmptyString();
}

Json& Json::operator[](std::string_view key) {
    if (Json* found = Find(key)) return *found;
    // Find also misses on a non-object, whose old value members() now discards: Json(5)["a"] turns
    // the 5 into an object with a null "a". Adding members later may move the list and invalidate
    // the returned reference.
    auto& list = members();
    list.emplace_back(std::string(key), Json());
    return list.back().second;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : NullValue();
}

// A linear scan that returns the first match; a null pointer means a missing key or a non-object.
const Json* Json::Find(std::string_view key) const {
    const auto* list = std::get_if<Members>(&value_);
    if (!list) return nullptr;
    for (const auto& member : *list)
        if (member.first == key) return &member.second;
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    // The cast is valid because this overload is called on a non-const object.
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

// Lets calls be chained on a temporary without copying it. Inside, *this is an lvalue, so the call
// goes to the overload above and does not recurse. The result refers to the temporary, so it must
// be used or moved from within the same expression.
Json&& Json::Set(std::string_view key, Json value) && {
    Set(key, std::move(value));
    return std::move(*this);
}

bool Json::Erase(std::string_view key) {
    auto* list = std::get_if<Members>(&value_);
    if (!list) return false;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (it->first == key) {
            // Later members shift down, which keeps their order.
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
    // Index 3 on a null value gives an array of four nulls.
    if (index >= list.size()) list.resize(index + 1);
    return list[index];
}

// Unlike the const operator[], this tells a missing item from one that is null.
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
    // Whatever else the value held is dropped here, so check the kind first if it matters.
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
    // After this check the accessors below never fall back to their defaults.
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
            // NaN counts as equal to NaN, so a value holding one still equals its own copy.
            return x == y || (std::isnan(x) && std::isnan(y));
        }
        case Json::Kind::String:
            return a.StringRef() == b.StringRef();
        case Json::Kind::Array:
            // Compares the items in turn through this same operator, and so recurses into nested
            // values.
            return a.items() == b.items();
        case Json::Kind::Object:
            return a.members() == b.members();
    }
    return false;
}

}  // namespace engine
