/*
 * Implements small helpers over the engine's screen, routine, preference, digest and JSON
 * services. Deferred actions are wrapped in coroutines that wait once and then call the action on
 * behalf of a host component. The typed JSON reads share one path walk, FindValue, and differ in
 * how they convert the value it finds: numbers may also be parsed from text, while lists and
 * objects must match in kind. The screen tests work from width over height, read again at each
 * call.
 */
#include "core/Utils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "core/Constants.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/services/Digest.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"

namespace RiloCore {

namespace {

using engine::Json;
namespace Ratios = Constants::AspectRatios;

// The action is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle once the caller returns and the wait goes on.
engine::Routine ActionAfterSeconds(double duration, std::function<void()> action) {
    co_await engine::WaitForSeconds{duration};
    // Calling an empty std::function throws, so an absent action is skipped.
    if (action) action();
}

engine::Routine ActionNextFrame(std::function<void()> action) {
    co_await engine::NextFrame{};
    if (action) action();
}

engine::Routine ActionAfterEndOfFrame(std::function<void()> action) {
    co_await engine::EndOfFrame{};
    if (action) action();
}

engine::RoutineHandle StartOn(engine::Component* host, engine::Routine routine) {
    // The scheduler logs a missing or inactive host and hands back an empty handle.
    return engine::World::current().routines().Start(host, std::move(routine), {});
}

// Members are searched in order, so with a duplicate key the first one wins. The pointer refers
// into the given members and is valid only as long as they are.
const Json* FindMember(const Json::Members& members, const std::string& key) {
    const auto it =
        std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == key; });
    return it == members.end() ? nullptr : &it->second;
}

// The value at the end of the path, or null once the reason has been logged.
const Json* FindValue(const Json::Members& dictionary, const std::vector<std::string>& keysPath) {
    // The path must hold at least one key, since back() is read below; the callers return early on
    // an empty path.
    const Json::Members* current = &dictionary;
    // Stops before the last key: for the path "a", "b", "c" the loop steps into the objects "a"
    // and "b", and "c" is read after it. Each step needs an object, as only that has members to
    // search.
    for (size_t i = 0; i + 1 < keysPath.size(); ++i) {
        const std::string& key = keysPath[i];
        const Json* next = FindMember(*current, key);
        if (!next) {
            engine::Log::Error("No key found! key[" + key + "]");
            return nullptr;
        }
        if (!next->IsObject()) {
            engine::Log::Error("object is not Dictionary<string, object>! key[" + key + "]");
            return nullptr;
        }
        current = &next->members();
    }
    const Json* value = FindMember(*current, keysPath.back());
    // A JSON null counts as no value, so callers get a pointer only to something they can convert.
    if (!value || value->IsNull()) {
        engine::Log::Error("No value found for key[" + keysPath.back() + "]");
        return nullptr;
    }
    return value;
}

// A string gives its bare content, without the quotes and escapes Dump would add, so that "12"
// stored as text can be parsed as a number.
std::string TextForm(const Json& value) {
    return value.IsString() ? value.StringRef() : value.Dump();
}

// Succeeds only when the whole text is one number: "12" passes, while "12px" stops early and
// fails, as do an empty text, leading spaces and a value out of range. from_chars ignores the
// locale, so the decimal separator is always a dot.
template <class Number>
bool ParseWhole(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end;
}

// A list or an object: taken only when the value is of that kind.
template <class T>
T ValueOfKind(const Json::Members& dictionary, const std::vector<std::string>& keysPath, Json::Kind kind,
              const char* typeName) {
    // FindValue needs a last key, so an empty path ends here with an empty result.
    if (keysPath.empty()) return {};
    const Json* value = FindValue(dictionary, keysPath);
    if (!value) return {};
    if (value->kind() != kind) {
        engine::Log::Error(std::string("Wrong type! T[") + typeName + "] and got type " + value->KindName());
        return {};
    }
    // The two getters return different types; if constexpr drops the branch that would not convert
    // to T.
    if constexpr (std::is_same_v<T, Json::Items>) {
        return value->items();
    } else {
        return value->members();
    }
}

}  // namespace

bool Utils::IsAndroid() {
    return engine::Application::platform() == engine::RuntimePlatform::Android;
}
bool Utils::IsIOS() {
    return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
}
bool Utils::IsEditor() {
    return engine::Application::platform() == engine::RuntimePlatform::LinuxEditor;
}

bool Utils::IsPortrait() {
    return engine::Screen::width() < engine::Screen::height();
}
bool Utils::IsLandscape() {
    return engine::Screen::height() < engine::Screen::width();
}

// Dividing as floats keeps the fraction: 1080 by 1920 gives 0.5625, where whole-number division
// would give 0.
float Utils::GetScreenAspectRatio() {
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

// A taller screen has a smaller ratio, so the tall tests look for values at or below their limit
// and the wide tests for values at or above theirs.
bool Utils::IsVeryTallScreen() {
    return GetScreenAspectRatio() <= Ratios::VERY_TALL_SCREEN;
}
bool Utils::IsTallScreen() {
    return GetScreenAspectRatio() <= Ratios::TALL_SCREEN;
}
bool Utils::IsWideScreen() {
    return GetScreenAspectRatio() >= Ratios::WIDE_SCREEN;
}
bool Utils::IsVeryWideScreen() {
    return GetScreenAspectRatio() >= Ratios::VERY_WIDE_SCREEN;
}

// Gives exactly one class, so the stricter limit is tested first in each half. A square screen is
// not wider than it is high and is judged with the portrait classes, although IsPortrait is false
// for it.
ScreenType Utils::GetScreenType() {
    const float aspect = GetScreenAspectRatio();
    if (engine::Screen::width() > engine::Screen::height()) {
        if (aspect >= Ratios::VERY_WIDE_SCREEN) return ScreenType::VeryWide;
        if (aspect >= Ratios::WIDE_SCREEN) return ScreenType::Wide;
        return ScreenType::LandscapeTablet;
    }
    if (aspect <= Ratios::VERY_TALL_SCREEN) return ScreenType::VeryTall;
    if (aspect <= Ratios::TALL_SCREEN) return ScreenType::Tall;
    return ScreenType::PortraitTablet;
}

engine::RoutineHandle Utils::SetTimer(engine::Component* host, double duration,
                                      std::function<void()> action) {
    return StartOn(host, ActionAfterSeconds(duration, std::move(action)));
}

engine::RoutineHandle Utils::ExecuteNextFrame(engine::Component* host, std::function<void()> action) {
    return StartOn(host, ActionNextFrame(std::move(action)));
}

engine::RoutineHandle Utils::ExecuteAfterEndOfFrame(engine::Component* host, std::function<void()> action) {
    return StartOn(host, ActionAfterEndOfFrame(std::move(action)));
}

void Utils::IncrementPlayerPrefsInt(std::string_view key) {
    engine::PlayerPrefs::IncrementCounter(key);
}

// Lets the TryLoadFromPlayerPrefs template read its text without the header having to include the
// preferences service.
std::string Utils::PlayerPrefsString(std::string_view key) {
    return engine::PlayerPrefs::GetString(key);
}

void Utils::LogPlayerPrefsLoadFailure(const std::string& typeName, const std::string& dataString,
                                      const std::string& error) {
    engine::Log::Error("TryLoadFromPlayerPrefs<" + typeName + "> dataString[" + dataString + "] Exception[" +
                       error + "]");
    engine::Log::Error("TryLoadFromPlayerPrefs<" + typeName + ">: object is null!");
}

void Utils::LogMissingAsset(const std::string& typeName, std::string_view path) {
    engine::Log::Error("Asset of type[" + typeName + "] is null for path[" + std::string(path) + "]");
}

std::string Utils::ConvertStringToBase64String(std::string_view stringToConvert) {
    return engine::Base64Encode(stringToConvert);
}

std::string Utils::ConvertBase64StringToString(std::string_view base64String) {
    // The flag decides failure, not the text. The caller gets an empty string then, and the reason
    // is only in the log.
    bool ok = false;
    std::string text = engine::Base64Decode(base64String, &ok);
    if (!ok) {
        engine::Log::Error("Failed to convert Base64String to string! base64String[" +
                           std::string(base64String) +
                           "] Exception: The input is not a valid Base-64 string.");
        return {};
    }
    return text;
}

std::string Utils::CalculateMD5Hash(std::string_view input) {
    // One '?' for each character outside ASCII: its UTF-8 lead byte stands for it, the
    // continuation bytes (10xxxxxx) are dropped.
    std::string ascii;
    // Each input byte adds at most one character, so the result fits in this reservation.
    ascii.reserve(input.size());
    for (const char c : input) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and let them pass
        // as ASCII. For "é", the bytes C3 A9, the first gives '?' and the second is dropped, so
        // the text is hashed as "?".
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            ascii += c;
        } else if ((byte & 0xC0) != 0x80) {
            ascii += '?';
        }
    }
    std::string hex = engine::Md5Hex(ascii);
    // The lambda takes an unsigned char because toupper is undefined for negative values other
    // than EOF. Digits pass through unchanged.
    std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return std::toupper(c); });
    return hex;
}

std::shared_ptr<engine::Sprite> Utils::CreateSprite(const engine::Texture& texture) {
    // Checked before anything is built, so a sprite handed out has an image with pixels.
    if (!texture.image || texture.image->Empty()) {
        engine::Log::Error("CreateSprite: texture [" + texture.name + "] has no pixels");
        return nullptr;
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = texture.name;
    sprite->image = texture.image;
    sprite->size = {static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    sprite->pivot = {0.5f, 0.5f};
    return sprite;
}

template <>
int Utils::GetValueFromJsonDictionary<int>(const Json::Members& dictionary,
                                           const std::vector<std::string>& keysPath) {
    if (keysPath.empty()) return 0;
    const Json* value = FindValue(dictionary, keysPath);
    if (!value) return 0;
    // The range is checked before the cast, which would otherwise change a large value. 3000000000
    // fails here, fails again as text because from_chars reports it out of range, and ends as a
    // logged 0.
    if (value->IsInt() && value->AsInt() >= std::numeric_limits<int>::min() &&
        value->AsInt() <= std::numeric_limits<int>::max()) {
        return static_cast<int>(value->AsInt());
    }
    // Lets a quoted number count: "42" gives 42. A fraction such as 2.5 fails, as parsing stops at
    // the dot.
    const std::string text = TextForm(*value);
    int parsed = 0;
    if (ParseWhole(text, parsed)) return parsed;
    engine::Log::Error("Cant parse to int stringValue[" + text + "]");
    return 0;
}

template <>
float Utils::GetValueFromJsonDictionary<float>(const Json::Members& dictionary,
                                               const std::vector<std::string>& keysPath) {
    if (keysPath.empty()) return 0.0f;
    const Json* value = FindValue(dictionary, keysPath);
    if (!value) return 0.0f;
    // JSON numbers, whole or not, convert directly; the text route below serves strings such as
    // "1.5". A boolean gets there too and fails to parse.
    if (value->IsNumber()) return static_cast<float>(value->AsDouble());
    const std::string text = TextForm(*value);
    float parsed = 0.0f;
    if (ParseWhole(text, parsed)) return parsed;
    engine::Log::Error("Cant parse to float stringValue[" + text + "]");
    return 0.0f;
}

template <>
std::string Utils::GetValueFromJsonDictionary<std::string>(const Json::Members& dictionary,
                                                           const std::vector<std::string>& keysPath) {
    if (keysPath.empty()) return {};
    const Json* value = FindValue(dictionary, keysPath);
    // Takes a value of whatever kind: a number or a list comes back as its JSON text. A failed
    // walk gives an empty string, which looks the same as a stored empty one.
    return value ? TextForm(*value) : std::string();
}

template <>
Json::Items Utils::GetValueFromJsonDictionary<Json::Items>(const Json::Members& dictionary,
                                                           const std::vector<std::string>& keysPath) {
    // The type name given here serves only the log line for a value of another kind; no conversion
    // is tried, so a string holding list text is refused.
    return ValueOfKind<Json::Items>(dictionary, keysPath, Json::Kind::Array, "List<object>");
}

template <>
Json::Members Utils::GetValueFromJsonDictionary<Json::Members>(const Json::Members& dictionary,
                                                               const std::vector<std::string>& keysPath) {
    return ValueOfKind<Json::Members>(dictionary, keysPath, Json::Kind::Object, "Dictionary<string, object>");
}

}  // namespace RiloCore
