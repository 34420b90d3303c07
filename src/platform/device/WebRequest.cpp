/*
 * Fetches one address through curl's multi interface, which moves on only when IsDone is called.
 * The constructor sets the request up, Collect gathers the body in Transfer, and End records how
 * it finished. Until IsDone returns true, Text may hold only part of the answer.
 */
#include "platform/device/WebRequest.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace {

constexpr std::size_t kLargestAnswer = 4 << 20;
constexpr long kMostRedirects = 5;

/// Returning less than was offered makes the transfer fail.
std::size_t Collect(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& text = *static_cast<std::string*>(target);
    // An answer of exactly 4 MiB still passes; with one byte more the transfer ends in a write
    // error.
    if (text.size() + count > kLargestAnswer) return 0;
    text.append(bytes, count);
    return count;
}

}  // namespace

struct WebRequest::Transfer {
    CURL* request = curl_easy_init();
    CURLM* pump = curl_multi_init();
    std::string text;
    std::string error;
    bool isDone = false;

    ~Transfer() {
        // curl wants the request taken off the pump before either is cleaned up.
        curl_multi_remove_handle(pump, request);
        curl_easy_cleanup(request);
        curl_multi_cleanup(pump);
    }

    void End(const char* failure) {
        isDone = true;
        if (failure) error = failure;
    }
};

WebRequest::WebRequest(const std::string& url, double timeOutSeconds) : transfer_(std::make_unique<Transfer>()) {
    CURL* request = transfer_->request;
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
    // Makes a status of 400 or above a failure. Without it an error page would arrive as Text with
    // an empty Error.
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // curl takes 0 as no limit at all, so 0.0004 seconds, which truncates to 0, becomes 1
    // millisecond.
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeOutSeconds * 1000)));
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &transfer_->text);
    // A request that cannot be added is over at once, and the first IsDone returns true.
    if (const CURLMcode code = curl_multi_add_handle(transfer_->pump, request))
        transfer_->End(curl_multi_strerror(code));
}

WebRequest::~WebRequest() = default;

std::string WebRequest::Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        const bool isSafe = std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
        // Escapes byte by byte, so a character of two bytes gives two escapes: "é" becomes
        // "%C3%A9", and a space "%20".
        escaped += isSafe ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

bool WebRequest::IsDone() {
    if (transfer_->isDone) return true;
    int ignored = 0;
    if (const CURLMcode code = curl_multi_perform(transfer_->pump, &ignored)) {
        transfer_->End(curl_multi_strerror(code));
    } else if (const CURLMsg* ending = curl_multi_info_read(transfer_->pump, &ignored)) {
        // The pump holds a single request, so the first message read is the ending of this one.
        transfer_->End(ending->data.result == CURLE_OK ? nullptr : curl_easy_strerror(ending->data.result));
    }
    return transfer_->isDone;
}

const std::string& WebRequest::Error() const {
    return transfer_->error;
}

const std::string& WebRequest::Text() const {
    return transfer_->text;
}
