/*
 * Runs web requests on one libcurl multi handle, without blocking the frame. Send builds a
 * Transfer and queues it, even when it could not start; Poll then drops transfers whose owner is
 * gone, lets libcurl move data, and passes each finished one to Finish, which builds the response,
 * traces it and calls back. The transfers_ list owns the transfers, while libcurl holds raw
 * pointers into them. Callbacks may call back into the client, so the delivery loop works from ids
 * rather than from positions in the list.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/services/Trace.h"

namespace engine {

namespace {

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

// Global setup must come before other libcurl use and is shared by the process, so several clients
// must not repeat it.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HasWebScheme(std::string_view url) {
    auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return startsWith("http://") || startsWith("https://");
}

// NaN, infinity, zero and negative values take the fallback; 2.5 gives 2500. The cap of 1e6
// seconds gives 1e9 milliseconds, which still fits where long has 32 bits.
long Milliseconds(double seconds, double fallback) {
    if (!std::isfinite(seconds) || seconds <= 0) seconds = fallback;
    return static_cast<long>(std::min(seconds, 1e6) * 1000.0);
}

const char* MethodName(HttpMethod method) {
    return method == HttpMethod::Post ? "POST" : "GET";
}

// Names and values are escaped separately, so the separators stay unambiguous: a = "x y" and b =
// "1&2" give a=x%20y&b=1%262. Testing for an empty string is enough to place the '&', as the first
// pair leaves at least its '='.
std::string EncodeForm(CURL* easy, const HttpRequest::Form& form) {
    std::string encoded;
    auto append = [&](const std::string& text) {
        char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
        if (escaped) encoded += escaped;
        curl_free(escaped);
    };
    for (const auto& [name, value] : form) {
        if (!encoded.empty()) encoded += '&';
        append(name);
        encoded += '=';
        append(value);
    }
    return encoded;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, Form form) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.form = std::move(form);
    return request;
}

// One request from Send to its callback. MakeEasy gives libcurl the addresses of this object and
// of errorText, so a Transfer must stay where it is while its handle lives; that is why the list
// holds unique_ptrs.
struct HttpClient::Transfer {
    RequestId id = 0;
    HttpMethod method = HttpMethod::Get;
    std::string url;
    Callback callback;
    bool owned = false;
    std::shared_ptr<bool> ownerAlive;
    CURL* easy = nullptr;  // null when the request failed before it could start
    std::string startError;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // The separate flag tells a request that never had an owner, which is never orphaned, from one
    // whose owner has died. The token is shared, so it can still be read after the owner is gone.
    bool OwnerGone() const { return owned && !(ownerAlive && *ownerAlive); }

    // A handle for the request that writes into this transfer; null when libcurl has none to give.
    CURL* MakeEasy(const HttpRequest& request) {
        CURL* easy = curl_easy_init();
        if (!easy) return nullptr;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed below, so their targets need the same restriction as the first
        // address.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals, which would affect the whole process, for its
        // timeouts.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Farm");
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         Milliseconds(request.connectTimeout, HttpRequest::kConnectTimeout));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                         Milliseconds(request.totalTimeout, HttpRequest::kTotalTimeout));
        // Stops early when the server announces a length that is too big; Write enforces the cap
        // on what really arrives.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        // Lets Poll get from a finished handle back to its transfer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        if (request.method == HttpMethod::Post) {
            const std::string encoded = EncodeForm(easy, request.form);
            // The size must be set before the copy is made, so that libcurl knows how many bytes
            // to take. It has to be a copy, because encoded is gone at the end of this block.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(encoded.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, encoded.c_str());
        }
        return easy;
    }

    // Called by libcurl for each piece of the body. With a cap of 10 and 8 bytes held, a piece of
    // 3 is refused whole, as 11 exceeds 10. The overCap flag lets Finish tell this from other
    // write errors.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        if (transfer.body.size() + bytes > transfer.maxBodyBytes) {
            transfer.overCap = true;
            return 0;  // libcurl ends the transfer with a write error
        }
        transfer.body.append(data, bytes);
        return bytes;
    }
};

HttpClient::HttpClient() {
    InitCurlOnce();
    multi_ = curl_multi_init();
}

// Handles leave the multi handle before they are cleaned up, and the multi handle goes last.
// Callbacks of unfinished requests do not run.
HttpClient::~HttpClient() {
    for (auto& transfer : transfers_) {
        if (!transfer->easy) continue;
        curl_multi_remove_handle(Multi(multi_), transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    curl_multi_cleanup(Multi(multi_));
}

HttpClient& HttpClient::Install(World& world) {
    if (auto* existing = world.GetSystem<HttpClient>()) return *existing;
    return static_cast<HttpClient&>(world.AddSystem(std::make_unique<HttpClient>(), {FramePhase::Input}));
}

HttpClient* HttpClient::current() {
    return World::exists() ? World::current().GetSystem<HttpClient>() : nullptr;
}

// A request that cannot start is queued as well, with startError set and no handle, so its
// callback gets the error from Poll just like a network failure. Ids count up from 1, so 0 is free
// to mean no request.
HttpClient::RequestId HttpClient::Send(HttpRequest request, const Object* owner, Callback callback) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId_++;
    transfer->method = request.method;
    transfer->url = request.url;
    transfer->callback = std::move(callback);
    transfer->owned = owner != nullptr;
    if (owner) transfer->ownerAlive = owner->lifeToken();
    transfer->maxBodyBytes = request.maxBodyBytes;

    if (!HasWebScheme(request.url)) {
        transfer->startError = "only http and https addresses are fetched";
    } else if (CURL* easy = transfer->MakeEasy(request)) {
        if (curl_multi_add_handle(Multi(multi_), easy) == CURLM_OK) {
            // Set only once the multi handle has accepted it: a non-null easy means attached,
            // which Remove and the destructor rely on.
            transfer->easy = easy;
        } else {
            curl_easy_cleanup(easy);
            transfer->startError = "the request could not be started";
        }
    } else {
        transfer->startError = "the request could not be made";
    }
    const RequestId id = transfer->id;
    transfers_.push_back(std::move(transfer));
    return id;
}

void HttpClient::Cancel(RequestId id) {
    auto at = std::find_if(transfers_.begin(), transfers_.end(), [id](const auto& t) { return t->id == id; });
    if (at != transfers_.end()) Remove(at);
}

// Erasing shifts the later transfers down, so iterators at or behind this place are no longer
// valid afterwards.
void HttpClient::Remove(std::vector<std::unique_ptr<Transfer>>::iterator at) {
    if (CURL* easy = (*at)->easy) {
        curl_multi_remove_handle(Multi(multi_), easy);
        curl_easy_cleanup(easy);
    }
    transfers_.erase(at);
}

void HttpClient::AbortOrphans() {
    for (size_t i = 0; i < transfers_.size();) {
        const Transfer& transfer = *transfers_[i];
        if (!transfer.OwnerGone()) {
            ++i;
            continue;
        }
        Trace::Emit("http", Json::Object({{"method", MethodName(transfer.method)},
                                          {"url", transfer.url},
                                          {"status", 0},
                                          {"aborted", true}}));
        // The index stays put, because the next transfer slides into this slot.
        Remove(transfers_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void HttpClient::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Input) Poll();
}

void HttpClient::Poll() {
    if (transfers_.empty()) return;
    AbortOrphans();

    // Requests that never started come first, ahead of the results libcurl reports.
    std::vector<std::pair<RequestId, int>> finished;
    for (const auto& transfer : transfers_) {
        if (!transfer->easy) finished.emplace_back(transfer->id, CURLE_FAILED_INIT);
    }
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int left = 0;
    // A message is valid only until its handle is removed, so the id and result are copied out
    // before any delivery.
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (transfer) finished.emplace_back(transfer->id, message->data.result);
    }
    // Callbacks may send, cancel or destroy owners: each finished transfer is looked up again.
    for (const auto& [finishedId, result] : finished) {
        const RequestId id = finishedId;
        auto at =
            std::find_if(transfers_.begin(), transfers_.end(), [id](const auto& t) { return t->id == id; });
        if (at == transfers_.end()) continue;
        // Taken off the list before the callback runs: cancelling its own id there finds nothing,
        // and a Send that grows the list cannot disturb this transfer. The handle is cleaned up
        // only after Finish, which still reads the status from it.
        std::unique_ptr<Transfer> transfer = std::move(*at);
        transfers_.erase(at);
        if (transfer->easy) curl_multi_remove_handle(Multi(multi_), transfer->easy);
        Finish(*transfer, result);
        if (transfer->easy) curl_easy_cleanup(transfer->easy);
    }
}

// The status stays 0 unless libcurl completed the exchange. A 404 counts as completed: it keeps
// its body and status and gets the error "HTTP status 404".
void HttpClient::Finish(Transfer& transfer, int curlResult) {
    HttpResponse response;
    if (!transfer.easy && !transfer.startError.empty()) {
        response.error = transfer.startError;
    } else if (curlResult == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.body = std::move(transfer.body);
        if (status < 200 || status > 299) response.error = "HTTP status " + std::to_string(status);
    } else if (transfer.overCap || curlResult == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is longer than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    } else {
        response.error = transfer.errorText[0] ? transfer.errorText
                                               : curl_easy_strerror(static_cast<CURLcode>(curlResult));
    }
    Trace::Emit("http", Json::Object({{"method", MethodName(transfer.method)},
                                      {"url", transfer.url},
                                      {"status", response.status}}));
    // Checked again here, since an earlier callback in the same Poll may have destroyed the owner
    // after AbortOrphans ran.
    if (transfer.callback && !transfer.OwnerGone()) transfer.callback(response);
}

}  // namespace engine
