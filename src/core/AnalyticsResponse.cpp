/*
 * Reads an analytics answer through the base response and works out two values from it in the
 * constructor. A reply in the ok state never counts as a bad version, whatever its error text
 * says.
 */
#include "core/AnalyticsResponse.h"

#include <cctype>
#include <charconv>
#include <string>

namespace RiloCore::Analytics {

namespace {

double ParseNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text has to be a number: "90" gives 90, while "90s" stops at the s and
    // gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

AnalyticsResponse::AnalyticsResponse(std::string_view responseText)
    : Response(responseText, "AnalyticsResponse") {
    isBadVersion = !IsResultOk() && error == "BAD_VERSION";
    intervalOverride = ParseNumber(GetStringFromData("interval_override", false));
}

AnalyticsResponse::AnalyticsResponse() : Response(Response::Failure{}, "AnalyticsResponse") {}

AnalyticsResponse AnalyticsResponse::Failure() {
    return AnalyticsResponse();
}

}  // namespace RiloCore::Analytics
