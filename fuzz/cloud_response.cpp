// The answer of a cloud operation, read as every response kind: Ok exactly when "result" is "1",
// and the tokens of a sign-up or a device registration only from an Ok answer.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/Response.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace RiloCore::RiloCloud;
    const std::string_view text = farmfuzz::AsText(data, size);
    const Response response(text);
    const SignupAnonResponse signup(text);
    const RegisterDeviceResponse device(text);
    if (response.IsResultOk() != (response.result == "1") || response.text != text) std::abort();
    if (!signup.IsResultOk() && !(signup.userToken.empty() && signup.jwtPassphrase.empty())) std::abort();
    if (!device.IsResultOk() && !device.deviceToken.empty()) std::abort();
    return 0;
}
