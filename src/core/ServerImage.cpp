/*
 * Converts the text fields of a catalogue entry to numbers. The parsers rest on Whole, which uses
 * std::from_chars and takes a text only when it is a number to its last character; Clamped adds
 * the limits for integers. FromJson runs each parser once and still returns the image when single
 * fields do not convert.
 */
#include "core/ServerImage.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/services/Json.h"
#include "engine/services/Log.h"

namespace RiloCore {

namespace {

template <class Number>
std::optional<Number> Whole(std::string_view text, std::errc* failure = nullptr) {
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Handed out before the check below, so that Clamped can tell a number too large for the type
    // from a text that is no number.
    if (failure) *failure = error;
    if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    return value;
}

// An integer text clamped to the type's range; 0 for what is no integer.
template <class Number>
Number Clamped(std::string_view text) {
    std::errc failure{};
    if (const auto value = Whole<Number>(text, &failure)) return *value;
    if (failure != std::errc::result_out_of_range) return 0;
    // The value is not set on overflow, so the sign comes from the text: for an int,
    // "-99999999999" gives the lowest value and "99999999999" the highest.
    const bool negative = !text.empty() && text.front() == '-';
    return negative ? std::numeric_limits<Number>::min() : std::numeric_limits<Number>::max();
}

}  // namespace

int ServerImage::ParsePriority(std::string_view text) {
    return Clamped<int>(text);
}

int64_t ServerImage::ParseTimestamp(std::string_view text) {
    return Clamped<int64_t>(text);
}

std::optional<ServerImage::Pixels> ServerImage::ParseSize(std::string_view text) {
    // With fewer than two characters the length size() - 2 below would wrap around.
    if (text.size() < 2) return std::nullopt;
    const std::string_view inside = text.substr(1, text.size() - 2);
    const auto comma = inside.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    // "(640,480)" gives 640 and 480. "(640, 480)" is refused, as from_chars skips no leading
    // space, and so is a second comma.
    const auto width = Whole<int>(inside.substr(0, comma));
    const auto height = Whole<int>(inside.substr(comma + 1));
    if (!width || !height) return std::nullopt;
    return Pixels{*width, *height};
}

float ServerImage::ParseImageRatio(std::string_view text) {
    const auto value = Whole<float>(text);
    // from_chars also reads "inf" and "nan", which must not get through as a ratio.
    return value && std::isfinite(*value) ? *value : 0.0f;
}

std::optional<ServerImage> ServerImage::FromJson(const std::string& name, const engine::Json& entry) {
    if (!entry.IsObject()) {
        engine::Log::Error("ServerImage [" + name + "] is " + entry.KindName() + ", not an object");
        return std::nullopt;
    }
    auto text = [&entry](const char* field) -> std::string_view { return entry[field].StringRef(); };
    ServerImage image;
    image._url = std::string(text("url"));
    image._priority = ParsePriority(text("priority"));
    image._timestamp = ParseTimestamp(text("timestamp"));
    image._imageRatio = ParseImageRatio(text("imageRatio"));
    if (const auto size = ParseSize(text("size"))) {
        // An empty size keeps 0 by 0 without a log line.
        image._size = *size;
    } else if (!text("size").empty()) {
        engine::Log::Error("ServerImage [" + name + "] has no size in [" + std::string(text("size")) + "]");
    }
    return image;
}

}  // namespace RiloCore
