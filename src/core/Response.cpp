/*
 * Turns the text of a cloud answer into envelope fields and a verdict. The constructor runs Parse,
 * which chooses the object to read, keeps it in data, copies the fields out through
 * GetStringFromData and sets resultType last. An early return therefore leaves the default Error
 * in place. The derived responses read their own members after that, and only when the verdict is
 * Ok.
 */
#include "core/Response.h"

#include "engine/services/Log.h"

namespace RiloCore::RiloCloud {

namespace {

// A number or any other value in its text form; null has none.
std::string TextForm(const engine::Json& value) {
    if (value.IsString()) return value.StringRef();
    if (value.IsNull()) return {};
    return value.Dump();
}

std::string GetStringFromDictionary(const engine::Json& dictionary, std::string_view key,
                                    bool logErrorOnFailure, const std::string& typeName) {
    auto fail = [&](const std::string& why) {
        if (logErrorOnFailure) engine::Log::Error(why);
        return std::string();
    };
    if (!dictionary.IsObject()) return fail("dictionary is null!");
    const engine::Json* value = dictionary.Find(key);
    if (!value) {
        return fail("Failed to get value from response! fromKey[" + std::string(key) + "] responseType[" +
                    typeName + "]");
    }
    // An empty string counts as found and returns without a log line; a null member has an empty
    // text form and reaches the failure below.
    if (value->IsString()) return value->StringRef();
    std::string text = TextForm(*value);
    if (text.empty()) {
        return fail("valueObject is not string fromKey[" + std::string(key) + "] responseType[" + typeName +
                    "]");
    }
    return text;
}

}  // namespace

Response::Response(std::string_view responseText) : Response(responseText, "Response") {}

Response::Response(std::string_view responseText, std::string typeName) : typeName_(std::move(typeName)) {
    Parse(responseText);
}

Response::Response(Failure, std::string typeName) : typeName_(std::move(typeName)) {}

Response Response::GetFailureResponse() {
    return Response(Failure{}, "Response");
}

void Response::Parse(std::string_view responseText) {
    // Kept before any check, so the raw answer can be read even when parsing fails.
    text = std::string(responseText);
    if (responseText.empty()) {
        engine::Log::Error("responseText is null or empry!");
        return;
    }
    auto failedData = [](const std::string& why) {
        engine::Log::Error("Failed to get response data! Exception: " + why);
    };
    std::string parseError;
    std::optional<engine::Json> root = engine::Json::Parse(responseText, &parseError);
    if (!root) {
        failedData(parseError);
        data = engine::Json::Object();
    } else if (root->IsObject()) {
        const engine::Json* member = root->Find("data");
        // A null member is accepted here without a parse error; the check for empty data below
        // then ends the parse.
        if (member && (member->IsObject() || member->IsNull())) {
            data = *member;
        } else {
            // Logged before the move below, because member points into root.
            failedData(member ? std::string("the member data is ") + member->KindName() + ", not an object"
                              : "the answer has no member data");
            // The whole answer then serves as the envelope: {"result":"1"} without a data member
            // still gives Ok, after the log line.
            data = std::move(*root);
        }
    } else if (!root->IsNull()) {
        failedData(std::string("the answer is ") + root->KindName() + ", not an object");
        data = engine::Json::Object();
    }
    // Also catches a null document, which passes the branches above and leaves data as it was.
    if (!data.IsObject() || data.empty()) {
        engine::Log::Error("data is empry!");
        return;
    }
    result = GetStringFromData("result", true);
    status = GetStringFromData("status", true);
    message = GetStringFromData("message", true);
    // An answer may lack this member, so its absence is not logged.
    error = GetStringFromData("error", false);
    // Numbers are read in text form, so both "1" and 1 give Ok; a missing result reads as "" and
    // gives Error.
    resultType = result == "1" ? ResultType::Ok : ResultType::Error;
}

void Response::Log() const {
    engine::Log::Info(typeName_ + ": message[" + message + "] result[" + (IsResultOk() ? "Ok" : "Error") +
                      "]");
}

std::string Response::GetStringFromData(std::string_view key, bool logErrorOnFailure) const {
    return GetStringFromDictionary(data, key, logErrorOnFailure, typeName_);
}

RegisterDeviceResponse::RegisterDeviceResponse(std::string_view responseText)
    : Response(responseText, "RegisterDeviceResponse") {
    if (IsResultOk()) deviceToken = GetStringFromData("device_token", true);
}

SignupAnonResponse::SignupAnonResponse(std::string_view responseText)
    : Response(responseText, "SignupAnonResponse") {
    if (!IsResultOk()) return;
    userToken = GetStringFromData("user_token", true);
    jwtPassphrase = GetStringFromData("jwt_passphrase", true);
}

}  // namespace RiloCore::RiloCloud
