#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A small JSON value: null, bool, 64-bit integer, double, string, array, and object.
// Integers and doubles are distinct kinds (3 and 3.0 differ and round-trip as written).
// Objects keep their members in insertion order. Nothing here throws on bad data.
class Json {
  public:
    enum class Kind { Null, Bool, Int, Double, String, Array, Object };
    using Member = std::pair<std::string, Json>;
    using Items = std::vector<Json>;
    using Members = std::vector<Member>;

    Json() noexcept = default;  // null
    Json(std::nullptr_t) noexcept {}
    Json(bool value) noexcept : value_(value) {}
    // Every integral type but bool. Unsigned values above INT64_MAX become doubles.
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    Json(T value) noexcept {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t)) {
            if (value > static_cast<T>(std::numeric_limits<int64_t>::max())) {
                value_ = static_cast<double>(value);
                return;
            }
        }
        value_ = static_cast<int64_t>(value);
    }
    Json(double value) noexcept : value_(value) {}
    Json(float value) noexcept : value_(static_cast<double>(value)) {}
    Json(const char* value) : value_(std::string(value ? value : "")) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}

    static Json Object() { return Json(Members{}); }
    static Json Object(std::initializer_list<Member> members);
    static Json Array() { return Json(Items{}); }
    static Json Array(std::initializer_list<Json> items);

    // Reads one JSON document (surrounding whitespace allowed). On malformed input: nullopt,
    // and *error (if given) says what and where. Integers outside int64 become doubles.
    // Strings must be valid UTF-8; \u escapes (surrogate pairs too) are decoded to UTF-8.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

    // Compact when indent < 0; otherwise pretty, indent spaces per level. Doubles are written in
    // the shortest form that reads back identically, always with a '.' or an exponent; NaN and
    // infinities are written as null. Invalid UTF-8 in strings is written as U+FFFD.
    std::string Dump(int indent = -1) const;

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    static const char* KindName(Kind kind);  // "null", "bool", "integer", "double", ...
    const char* KindName() const { return KindName(kind()); }

    bool IsNull() const { return kind() == Kind::Null; }
    bool IsBool() const { return kind() == Kind::Bool; }
    bool IsInt() const { return kind() == Kind::Int; }
    bool IsDouble() const { return kind() == Kind::Double; }
    bool IsNumber() const { return IsInt() || IsDouble(); }
    bool IsString() const { return kind() == Kind::String; }
    bool IsArray() const { return kind() == Kind::Array; }
    bool IsObject() const { return kind() == Kind::Object; }

    // Each returns the value when the kind matches, else the default. AsDouble converts integers;
    // AsInt does not convert doubles.
    int64_t AsInt(int64_t fallback = 0) const;
    double AsDouble(double fallback = 0.0) const;
    std::string AsString(std::string_view fallback = {}) const;
    bool AsBool(bool fallback = false) const;
    // The string itself, or an empty string for other kinds (no copy).
    const std::string& StringRef() const;

    // Objects. The non-const operator[] turns a non-object into an empty object first, then
    // returns the member, inserting null at the end if missing. The const one returns a null value
    // when the key (or the object) is missing.
    Json& operator[](std::string_view key);
    const Json& operator[](std::string_view key) const;
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Replaces the member in place, or appends it. A non-object becomes an object first.
    Json& Set(std::string_view key, Json value) &;
    Json&& Set(std::string_view key, Json value) &&;
    bool Erase(std::string_view key);

    // Arrays. Push turns a non-array into an empty array first. The const operator[] gives a
    // null value out of range (or on a non-array); the non-const one turns a non-array into an
    // array and grows it with nulls up to the index. At gives nullptr out of range.
    Json& Push(Json value) &;
    Json&& Push(Json value) &&;
    const Json& operator[](std::size_t index) const;
    Json& operator[](std::size_t index);
    Json* At(std::size_t index);
    const Json* At(std::size_t index) const;

    // Number of array items or object members; 0 for other kinds.
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    // Iteration: the items of an array, the members of an object (empty for other kinds).
    const Items& items() const;
    Items& items();  // a non-array becomes an empty array first
    const Members& members() const;
    Members& members();  // a non-object becomes an empty object first

    // Deep equality; kinds must match (3 != 3.0); object members compare in order.
    friend bool operator==(const Json& a, const Json& b);
    friend bool operator!=(const Json& a, const Json& b) { return !(a == b); }

  private:
    explicit Json(Items items) : value_(std::move(items)) {}
    explicit Json(Members members) : value_(std::move(members)) {}

    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Items, Members> value_{nullptr};
};

}  // namespace engine
