#pragma once

#include <cstddef>
#include <cstdint>

namespace farmfuzz {

// Entry points for the readers of what comes from the network. Each takes any bytes, must neither
// crash nor hang, and returns false when an invariant that should hold for every input broke
// (a fuzzer's driver aborts then).

// The answer of a cloud operation, read as every response kind.
bool CloudResponse(const uint8_t* data, size_t size);
// The answer of an analytics event: the version error and the interval.
bool AnalyticsResponse(const uint8_t* data, size_t size);
// A token's payload: any text is decoded, and a token made from the bytes decodes back to them.
bool JwtDecode(const uint8_t* data, size_t size);
// base64url both ways.
bool Base64Url(const uint8_t* data, size_t size);

}  // namespace farmfuzz
