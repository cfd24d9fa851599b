#pragma once

// The record serializer: small structs to JSON and back.
//
// A record lists its fields once:
//     struct Item {
//         std::string name;
//         int count = 1;
//         std::vector<std::string> tags;
//         template <class V> void Fields(V& v) { v("name", name); v("count", count); v("tags", tags); }
//     };
// Field types: bool, every integer type, float, double, std::string, enums (as their integer),
// Json (any value), nested records, std::vector<T>, std::map<std::string, T>, std::optional<T>.
//
// ToJson writes an object with the fields in their listed order (maps in key order).
// FromJson reads one back:
// - a missing member (or a null one) keeps the field's current (default) value; unknown members
//   are ignored;
// - a value of the wrong kind is an error: the value takes its neutral value (0, false, "", empty,
//   a default-constructed record), the other fields are still read, FromJson returns false, and
//   the error, naming the field ("items[2].count"), is logged once — or, when `error` is given,
//   written there instead of logged, so the caller can report it in its own words.
// An integer field accepts an integer, or a double with an integral value in range; a float or
// double field accepts any number; an integer out of the field's range is an error.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/services/Json.h"

namespace engine {

namespace json_record {

// Logs an error (implemented in JsonRecord.cpp, which is the only place that knows the log).
void LogError(std::string_view message);

struct Probe {
    template <class F>
    void operator()(std::string_view, F&) {}
};

template <class T>
concept Record = requires(T& t, Probe& p) {
    t.Fields(p);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
inline constexpr bool kAlwaysFalse = false;

inline const char* Article(std::string_view word) {
    return !word.empty() && std::string_view("aeiou").find(word[0]) != std::string_view::npos ? "an " : "a ";
}

struct Context {
    std::vector<std::string> errors;

    void WrongKind(const std::string& path, const char* expected, const Json& found) {
        errors.push_back("JsonRecord: field '" + (path.empty() ? std::string("(root)") : path) +
                         "' expects " + expected + " but is " + Article(found.KindName()) + found.KindName());
    }
    void OutOfRange(const std::string& path, const Json& found) {
        errors.push_back("JsonRecord: field '" + path + "' value " + found.Dump() + " is out of range");
    }
};

inline std::string Join(const std::string& path, std::string_view name) {
    if (path.empty()) return std::string(name);
    std::string out = path;
    out += '.';
    out += name;
    return out;
}

// A float written in its shortest form (0.1f as 0.1, not 0.10000000149011612).
inline double FloatToDouble(float f) {
    if (!std::isfinite(f)) return static_cast<double>(f);
    char buf[32];
    const auto written = std::to_chars(buf, buf + sizeof buf, f);
    double d = static_cast<double>(f);
    std::from_chars(buf, written.ptr, d);
    return d;
}

template <class T>
Json Encode(const T& value);

template <class T>
void Decode(const Json& json, T& out, const std::string& path, Context& ctx);

struct Writer {
    Json object = Json::Object();
    template <class F>
    void operator()(std::string_view name, F& field) {
        object.Set(name, Encode(field));
    }
};

struct Reader {
    const Json& object;
    const std::string& path;
    Context& ctx;
    template <class F>
    void operator()(std::string_view name, F& field) {
        const Json* member = object.Find(name);
        if (!member || member->IsNull()) return;  // missing: keep the default
        Decode(*member, field, Join(path, name), ctx);
    }
};

template <class T>
Json Encode(const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(FloatToDouble(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? Encode(*value) : Json();
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::Array();
        for (const auto& item : value) array.Push(Encode(static_cast<const typename T::value_type&>(item)));
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        Json object = Json::Object();
        for (const auto& [key, item] : value) object.Set(key, Encode(item));
        return object;
    } else if constexpr (Record<T>) {
        Writer writer;
        // Fields only reads through the writer.
        const_cast<T&>(value).Fields(writer);
        return std::move(writer.object);
    } else {
        static_assert(kAlwaysFalse<T>, "JsonRecord: unsupported field type");
    }
}

template <class I>
bool ToInteger(const Json& json, I& out) {
    using Limits = std::numeric_limits<I>;
    if (json.IsInt()) {
        const int64_t v = json.AsInt();
        if constexpr (std::is_signed_v<I>) {
            if (v < static_cast<int64_t>(Limits::min()) || v > static_cast<int64_t>(Limits::max()))
                return false;
        } else {
            if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(Limits::max())) return false;
        }
        out = static_cast<I>(v);
        return true;
    }
    const double d = json.AsDouble();
    if (!std::isfinite(d) || std::trunc(d) != d) return false;
    if (d < static_cast<double>(Limits::min()) || d >= static_cast<double>(Limits::max()) + 1.0) return false;
    out = static_cast<I>(d);
    return true;
}

template <class T>
void Decode(const Json& json, T& out, const std::string& path, Context& ctx) {
    if constexpr (std::is_same_v<T, Json>) {
        out = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (json.IsBool()) {
            out = json.AsBool();
        } else {
            ctx.WrongKind(path, "a bool", json);
            out = false;
        }
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        Decode(json, raw, path, ctx);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        if (!json.IsNumber()) {
            ctx.WrongKind(path, "an integer", json);
            out = T{};
        } else if (!ToInteger(json, out)) {
            if (json.IsInt())
                ctx.OutOfRange(path, json);
            else
                ctx.WrongKind(path, "an integer", json);
            out = T{};
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.IsNumber()) {
            out = static_cast<T>(json.AsDouble());
        } else {
            ctx.WrongKind(path, "a number", json);
            out = T{};
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.IsString()) {
            out = json.StringRef();
        } else {
            ctx.WrongKind(path, "a string", json);
            out.clear();
        }
    } else if constexpr (IsOptional<T>::value) {
        if (json.IsNull()) {
            out.reset();
        } else {
            typename T::value_type value{};
            if (out) value = *out;
            Decode(json, value, path, ctx);
            out = std::move(value);
        }
    } else if constexpr (IsVector<T>::value) {
        out.clear();
        if (!json.IsArray()) {
            ctx.WrongKind(path, "an array", json);
            return;
        }
        const auto& items = json.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            typename T::value_type item{};
            if (!items[i].IsNull()) Decode(items[i], item, path + "[" + std::to_string(i) + "]", ctx);
            out.push_back(std::move(item));
        }
    } else if constexpr (IsStringMap<T>::value) {
        out.clear();
        if (!json.IsObject()) {
            ctx.WrongKind(path, "an object", json);
            return;
        }
        for (const auto& [key, value] : json.members()) {
            typename T::mapped_type item{};
            if (!value.IsNull()) Decode(value, item, Join(path, key), ctx);
            out[key] = std::move(item);
        }
    } else if constexpr (Record<T>) {
        if (!json.IsObject()) {
            ctx.WrongKind(path, "an object", json);
            out = T{};
            return;
        }
        Reader reader{json, path, ctx};
        out.Fields(reader);
    } else {
        static_assert(kAlwaysFalse<T>, "JsonRecord: unsupported field type");
    }
}

inline bool Finish(Context& ctx, std::string* error) {
    if (ctx.errors.empty()) {
        if (error) error->clear();
        return true;
    }
    if (error) {
        std::string joined;
        for (const auto& e : ctx.errors) {
            if (!joined.empty()) joined += "; ";
            joined += e;
        }
        *error = std::move(joined);
    } else {
        for (const auto& e : ctx.errors) LogError(e);
    }
    return false;
}

}  // namespace json_record

// The record as a JSON object.
template <class T>
Json ToJson(const T& record) {
    return json_record::Encode(record);
}

// Reads the record from a JSON object; see the rules at the top of this file.
template <class T>
bool FromJson(const Json& json, T& record, std::string* error = nullptr) {
    json_record::Context ctx;
    json_record::Decode(json, record, std::string(), ctx);
    return json_record::Finish(ctx, error);
}

// The record as JSON text (compact, or indented when indent >= 0).
template <class T>
std::string ToJsonText(const T& record, int indent = -1) {
    return ToJson(record).Dump(indent);
}

// Parses the text and reads the record. Malformed text: false, the record untouched, and the parse
// error logged (or written to *error).
template <class T>
bool FromJsonText(std::string_view text, T& record, std::string* error = nullptr) {
    std::string parseError;
    std::optional<Json> json = Json::Parse(text, &parseError);
    if (!json) {
        if (error)
            *error = parseError;
        else
            json_record::LogError("JsonRecord: " + parseError);
        return false;
    }
    return FromJson(*json, record, error);
}

}  // namespace engine
