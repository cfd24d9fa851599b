#pragma once

#include <string_view>

#include "core/Response.h"

namespace RiloCore::Analytics {

// The answer to an analytics event: the server may switch the event's kind off ("BAD_VERSION") or
// stretch an interval ("interval_override", seconds).
class AnalyticsResponse : public RiloCloud::Response {
  public:
    explicit AnalyticsResponse(std::string_view responseText);
    // Error with no fields, nothing logged: for events that are not sent or got no answer.
    static AnalyticsResponse Failure();

    bool isBadVersion = false;
    // 0 when absent, empty or not a number; may be anything else the server wrote (inf, -5, 1e30).
    double intervalOverride = 0;

  private:
    AnalyticsResponse();
};

}  // namespace RiloCore::Analytics
