#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace RiloCore::RiloCloud {

// The development identity that stands in for the native layer in the editor. It comes from a
// file named on the command line, never from the repository, and is never logged.
struct DevInfo {
    std::string jwtPassphrase;
    std::string userToken;
    std::string deviceToken;

    // A JSON object with the text members "jwt_passphrase", "user_token" and "device_token".
    // Anything else: nothing, and the reason (never the contents) logged.
    static std::optional<DevInfo> Parse(std::string_view text, std::string_view origin);
    static std::optional<DevInfo> LoadFile(const std::filesystem::path& path);

    // The identity in force; empty until one is set.
    static const DevInfo& Current();
    static void Set(DevInfo info);
};

}  // namespace RiloCore::RiloCloud
