#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/EnvType.h"
#include "core/Response.h"
#include "core/SingleInstance.h"
#include "engine/net/HttpRequest.h"
#include "engine/services/Json.h"

namespace RiloCore::RiloCloud {

// The client of the maker's cloud service. Every call is one operation: a verb and a JSON object
// of arguments, signed as a token with the user's passphrase and posted as the form field "jwt" to
// the service's one endpoint. One attempt per operation; every failure ends in the empty answer.
// Requests belong to this component and end with it.
class RiloCloudManager : public SingleInstance<RiloCloudManager> {
  public:
    using OnResponse = std::function<void(const std::string&)>;

    static RiloCloudManager* Instance() { return instance(); }

    // How long one operation may take before it ends with the empty answer, in seconds.
    double requestTimeout = engine::HttpRequest::kTotalTimeout;

    // onResponse receives the answer's text, or "" on any failure. jwtPassphrase: the user's when
    // not given. data must be an object.
    void SendOperation(const std::string& op, const engine::Json& data, OnResponse onResponse,
                       const std::optional<std::string>& jwtPassphrase = std::nullopt,
                       bool shouldAddDeviceToken = false, bool shouldAddUserToken = false,
                       bool shouldLog = true);
    // "subscribe_to_newsletter" with the tokens; the parsed answer is logged and handed on.
    void SubscribeToNewsletter(const std::string& email, std::function<void(const Response&)> onResponse);

    // True when the passphrase, the user token and the device token are all there.
    bool CanUseCloud() const;
    std::string GetUserJwtPassPhrase() const;
    std::string GetUserToken() const;
    std::string GetDeviceToken() const;

    EnvType env() const { return _env; }
    // The base address of the environment, or of the server given on the command line.
    std::string GetHost() const;
    // The base address of an environment, without any override.
    static std::string GetHost(EnvType env);

    // The caller's members, then the tokens asked for, "game_id", "bundle_id", "gameVersion" and
    // "version", each replacing a member of the same name.
    engine::Json GetJwtData(const engine::Json& data, bool shouldAddDeviceToken,
                            bool shouldAddUserToken) const;

  protected:
    void InstanceAwake() override;

  private:
    EnvType _env = EnvType::Prod;
};

}  // namespace RiloCore::RiloCloud
