#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

// One request. Only http and https addresses are fetched (redirects too); TLS is verified.
struct HttpRequest {
    using Form = std::vector<std::pair<std::string, std::string>>;

    static constexpr double kConnectTimeout = 10;
    static constexpr double kTotalTimeout = 30;
    static constexpr std::size_t kMaxBodyBytes = 8u << 20;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent as application/x-www-form-urlencoded when the method is POST.
    Form form;
    // Seconds; running out of either is a network error.
    double connectTimeout = kConnectTimeout;
    double totalTimeout = kTotalTimeout;
    // A longer answer body is a network error.
    std::size_t maxBodyBytes = kMaxBodyBytes;

    static HttpRequest Get(std::string url);
    static HttpRequest PostForm(std::string url, Form form);
};

struct HttpResponse {
    // The final HTTP status after redirects; 0 when no answer came (refused, time-out, too long, bad
    // address).
    int status = 0;
    // The answer's bytes as they came, also for an HTTP error status.
    std::string body;
    // Empty exactly when the answer is a 2xx status; otherwise what went wrong, for a log line.
    std::string error;

    bool IsSuccess() const { return error.empty(); }
};

}  // namespace engine
