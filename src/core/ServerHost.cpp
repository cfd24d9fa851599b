#include "core/ServerHost.h"

namespace RiloCore {

namespace {

std::string& Current() {
    static std::string current;
    return current;
}

std::string_view AfterScheme(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme)) return url.substr(scheme.size());
    }
    return {};
}

}  // namespace

std::optional<std::string> ServerHost::Normalized(std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    const std::string_view rest = AfterScheme(url);
    const std::string_view host = rest.substr(0, rest.find_first_of("/:"));
    const bool valid = !host.empty() && rest.find_first_of("?#@ \t\r\n") == std::string_view::npos;
    if (!valid) return std::nullopt;
    return std::string(url);
}

bool ServerHost::SetOverride(std::string_view url) {
    auto normalized = Normalized(url);
    if (normalized) Current() = std::move(*normalized);
    return normalized.has_value();
}

void ServerHost::ClearOverride() {
    Current().clear();
}

const std::string& ServerHost::Override() {
    return Current();
}

std::string ServerHost::Or(std::string_view base) {
    return Current().empty() ? std::string(base) : Current();
}

}  // namespace RiloCore
