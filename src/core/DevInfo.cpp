/*
 * Reads a development identity from JSON text or from a file, and holds one copy for the whole
 * process. LoadFile gathers the bytes and passes them to Parse. Neither stores its result: the
 * caller must hand it to Set before Current gives it back.
 */
#include "core/DevInfo.h"

#include <fstream>
#include <sstream>

#include "engine/services/Json.h"
#include "engine/services/Log.h"

namespace RiloCore::RiloCloud {

namespace {

DevInfo& Stored() {
    // Built on the first call, so it can be used at any point of start-up.
    static DevInfo stored;
    return stored;
}

}  // namespace

std::optional<DevInfo> DevInfo::Parse(std::string_view text, std::string_view origin) {
    auto fail = [origin](const std::string& why) {
        engine::Log::Error("The development identity [" + std::string(origin) + "] can't be used: " + why);
        return std::nullopt;
    };
    const std::optional<engine::Json> root = engine::Json::Parse(text);
    if (!root || !root->IsObject()) return fail("it is not a JSON object");
    DevInfo info;
    const std::pair<const char*, std::string*> members[] = {{"jwt_passphrase", &info.jwtPassphrase},
                                                            {"user_token", &info.userToken},
                                                            {"device_token", &info.deviceToken}};
    // One missing, non-text or empty member fails the whole parse, so a returned identity has all
    // three filled.
    for (const auto& [name, field] : members) {
        const engine::Json* value = root->Find(name);
        if (!value || !value->IsString() || value->StringRef().empty()) {
            return fail(std::string("the member \"") + name + "\" is not a text");
        }
        *field = value->StringRef();
    }
    return info;
}

std::optional<DevInfo> DevInfo::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    // An empty file gets past this test and is refused by Parse instead.
    if (!file) {
        engine::Log::Error("The development identity [" + path.string() + "] can't be read");
        return std::nullopt;
    }
    return Parse(text.str(), path.string());
}

const DevInfo& DevInfo::Current() {
    return Stored();
}

// Assigns into the same object, so references from Current see the new values.
void DevInfo::Set(DevInfo info) {
    Stored() = std::move(info);
}

}  // namespace RiloCore::RiloCloud
