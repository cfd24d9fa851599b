/*
 * Builds, signs and posts cloud operations and hands the answer's text to the caller.
 * SendOperation checks the arguments, the user's identity and the HTTP client, lets GetJwtData
 * complete the payload, signs it and posts it to the host. A failed check answers before
 * SendOperation returns, while a sent request answers later from the client's callback. The host
 * follows the environment chosen in InstanceAwake unless ServerHost has an override.
 * SubscribeToNewsletter is one such operation, with its answer parsed into a Response.
 */
#include "core/RiloCloudManager.h"

#include "core/DevInfo.h"
#include "core/IOSRiloAPI.h"
#include "core/JWTService.h"
#include "core/ServerHost.h"
#include "core/SettingsManager.h"
#include "core/Utils.h"
#include "engine/net/HttpClient.h"
#include "engine/services/Log.h"

namespace RiloCore::RiloCloud {

namespace {

// The identity part from the platform that has one: the native layer on iOS, the development
// identity in the editor; elsewhere none, logged.
std::string Identity(const char* operation, std::string (*native)(), std::string DevInfo::*development) {
    // The three getters share this choice by passing a native function and a DevInfo member; iOS
    // is tested before the editor.
    if (Utils::IsIOS()) return native();
    if (Utils::IsEditor()) return DevInfo::Current().*development;
    engine::Log::Error(std::string(operation) + " is Not Implemented for this platform!");
    return {};
}

}  // namespace

void RiloCloudManager::InstanceAwake() {
    _env = Utils::IsEditor() ? EnvType::Dev : EnvType::Prod;
}

std::string RiloCloudManager::GetHost(EnvType env) {
    switch (env) {
        case EnvType::LocalHost:
            return "http://127.0.0.1:8080";
        case EnvType::Dev:
            return "https://cloud-dev.littleacorn.example";
        case EnvType::Prod:
            return "https://cloud.littleacorn.example";
    }
    // Reached only by a value that has no case above; the caller then gets an empty host.
    engine::Log::Error("No case found for " + std::to_string(static_cast<int>(env)));
    return {};
}

std::string RiloCloudManager::GetHost() const {
    return ServerHost::Override().empty() ? GetHost(_env) : ServerHost::Override();
}

bool RiloCloudManager::CanUseCloud() const {
    return !GetUserJwtPassPhrase().empty() && !GetUserToken().empty() && !GetDeviceToken().empty();
}

std::string RiloCloudManager::GetUserJwtPassPhrase() const {
    return Identity("GetUserJwtPassPhrase", &IOSRiloAPI::GetUserJwtPassphrase, &DevInfo::jwtPassphrase);
}

std::string RiloCloudManager::GetUserToken() const {
    return Identity("GetUserToken", &IOSRiloAPI::GetUserToken, &DevInfo::userToken);
}

std::string RiloCloudManager::GetDeviceToken() const {
    return Identity("GetDeviceToken", &IOSRiloAPI::GetDeviceToken, &DevInfo::deviceToken);
}

engine::Json RiloCloudManager::GetJwtData(const engine::Json& data, bool shouldAddDeviceToken,
                                          bool shouldAddUserToken) const {
    // A copy, so the caller's object stays unchanged. The members set below come after the
    // caller's and win over them.
    engine::Json payload = data;
    if (shouldAddDeviceToken) payload.Set("device_token", GetDeviceToken());
    if (shouldAddUserToken) payload.Set("user_token", GetUserToken());
    const SettingsManager* settings = SettingsManager::instance();
    // Without a settings manager the default settings fill the members, so the payload has the
    // same keys either way.
    const GameSettings game = settings ? settings->MainSettings() : GameSettings{};
    payload.Set("game_id", game.gameId);
    // Every platform other than iOS, the editor included, sends the Android identifier.
    payload.Set("bundle_id", Utils::IsIOS() ? game.iosIdentifier : game.androidIdentifier);
    payload.Set("gameVersion", game.version);
    payload.Set("version", game.version);
    return payload;
}

void RiloCloudManager::SendOperation(const std::string& op, const engine::Json& data, OnResponse onResponse,
                                     const std::optional<std::string>& jwtPassphrase,
                                     bool shouldAddDeviceToken, bool shouldAddUserToken, bool shouldLog) {
    // Holds onResponse by reference, which is enough because it is called only before this method
    // returns. The request callback below takes its own copy.
    auto answer = [&onResponse](const std::string& text) {
        if (onResponse) onResponse(text);
    };
    if (!data.IsObject()) {
        engine::Log::Error("data is null!");
        return answer("");
    }
    // All three identity parts are required, even when the call adds no tokens or brings its own
    // passphrase.
    if (!CanUseCloud()) {
        engine::Log::Error("No user authentication data found!");
        return answer("");
    }
    engine::HttpClient* client = engine::HttpClient::current();
    if (!client) {
        engine::Log::Error("SendOperation: op[" + op + "] has no HTTP client");
        return answer("");
    }
    const std::string address = GetHost() + "/api.php?op=" + op;
    const std::string token =
        JWTService::GenerateToken(GetJwtData(data, shouldAddDeviceToken, shouldAddUserToken),
                                  jwtPassphrase ? *jwtPassphrase : GetUserJwtPassPhrase());
    if (shouldLog) engine::Log::Info("Sending Request: op[" + op + "]");

    engine::HttpRequest request = engine::HttpRequest::PostForm(address, {{"jwt", token}});
    request.totalTimeout = requestTimeout;
    // The address and onResponse are captured by value, since this method's locals are gone when
    // the answer arrives.
    client->Send(std::move(request), this, [address, onResponse](const engine::HttpResponse& response) {
        if (!response.IsSuccess()) {
            engine::Log::Error("SendRequest: url[" + address + "] error[" + response.error + "]");
            if (onResponse) onResponse("");
            return;
        }
        if (onResponse) onResponse(response.body);
    });
}

void RiloCloudManager::SubscribeToNewsletter(const std::string& email,
                                             std::function<void(const Response&)> onResponse) {
    SendOperation(
        "subscribe_to_newsletter", engine::Json::Object({{"email", email}}),
        [onResponse](const std::string& text) {
            // A failed request arrives as "", which parses to an Error response, so onResponse is
            // called on failure as well.
            const Response response(text);
            response.Log();
            if (onResponse) onResponse(response);
        },
        std::nullopt, true, true, true);
}

}  // namespace RiloCore::RiloCloud
