#pragma once

#include <string>
#include <string_view>

#include "engine/services/Json.h"

namespace RiloCore::RiloCloud {

enum class ResultType { Ok = 0, Error = 1 };

// The answer of one cloud operation: a JSON document whose "data" object carries the envelope
// ("result", "status", "message", "error") and the operation's own members. Parsing never throws:
// whatever the text, the result is a response, Error unless "result" is "1".
class Response {
  public:
    explicit Response(std::string_view responseText);
    virtual ~Response() = default;

    // For callers that fail before sending: Error, no fields, nothing logged.
    static Response GetFailureResponse();

    ResultType resultType = ResultType::Error;
    std::string result;
    std::string status;
    std::string message;
    std::string error;
    // The data object, or null when the answer has none.
    engine::Json data;
    std::string text;

    bool IsResultOk() const { return resultType == ResultType::Ok; }
    // "<type>: message[..] result[Ok|Error]", as information.
    void Log() const;
    // A member of the data object in its text form; "" when missing or empty (logged on request).
    std::string GetStringFromData(std::string_view key, bool logErrorOnFailure) const;
    const std::string& typeName() const { return typeName_; }

  protected:
    // typeName names the kind in the log lines of the parse.
    Response(std::string_view responseText, std::string typeName);
    struct Failure {};
    Response(Failure, std::string typeName);

  private:
    void Parse(std::string_view responseText);

    std::string typeName_;
};

class RegisterDeviceResponse : public Response {
  public:
    explicit RegisterDeviceResponse(std::string_view responseText);
    std::string deviceToken;
};

class SignupAnonResponse : public Response {
  public:
    explicit SignupAnonResponse(std::string_view responseText);
    std::string userToken;
    std::string jwtPassphrase;
};

}  // namespace RiloCore::RiloCloud
