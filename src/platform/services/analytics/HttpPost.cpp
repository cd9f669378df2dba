/*
 * Posts a JSON body through one reusable curl handle and reduces the result to a status or a
 * transport error. PostJson checks the address first, sets every option afresh, then blocks in
 * curl while a progress callback watches the caller's cancel flag. An HTTP error status is still
 * an answer here; judging it is left to the caller.
 */
#include "platform/services/analytics/HttpPost.h"

#include <curl/curl.h>

#include <mutex>

namespace vm {

namespace {

// Instances may be built on several threads, and call_once makes the later ones wait until curl's
// global setup is done.
void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Claiming every byte as handled matters: a smaller number makes curl fail the transfer, and with
// no callback curl would write the response to stdout.
size_t DiscardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

// A non-zero return makes curl abort, which PostJson reports as a transport error.
int AbortWhenCancelled(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

bool StartsWithHost(std::string_view rest, std::string_view host) {
    if (rest.substr(0, host.size()) != host) return false;
    if (rest.size() == host.size()) return true;
    // The host must end here: "localhost:8080" passes on the colon, while "localhost.example"
    // fails on the dot.
    const char next = rest[host.size()];
    return next == ':' || next == '/' || next == '?';
}

}  // namespace

bool IsUploadAddress(std::string_view url) {
    constexpr std::string_view https = "https://";
    constexpr std::string_view http = "http://";
    if (url.substr(0, https.size()) == https) return url.size() > https.size();
    if (url.substr(0, http.size()) != http) return false;
    const std::string_view rest = url.substr(http.size());
    return StartsWithHost(rest, "127.0.0.1") || StartsWithHost(rest, "localhost") ||
           StartsWithHost(rest, "[::1]");
}

HttpPost::HttpPost() {
    GlobalInitOnce();
    curl_ = curl_easy_init();
}

HttpPost::~HttpPost() {
    if (curl_) curl_easy_cleanup(static_cast<CURL*>(curl_));
}

HttpAnswer HttpPost::PostJson(const std::string& url, const std::string& body,
                              std::chrono::milliseconds timeout, const std::atomic<bool>& cancel) {
    HttpAnswer answer;
    CURL* curl = static_cast<CURL*>(curl_);
    if (!curl || !IsUploadAddress(url)) {
        answer.transportError = true;
        answer.error = curl ? "address refused" : "no HTTP client";
        return answer;
    }
    // Reset clears the options of the previous request but keeps live connections, so the next
    // post can reuse one.
    curl_easy_reset(curl);
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Content-Type: application/json");
    headers = curl_slist_append(headers, "Accept: */*");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
    // A 3xx therefore comes back as the status itself, which ClassifyAnswer turns into Drop.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // curl keeps this pointer without copying the data, so body must stay unchanged until the
    // transfer ends. The header list likewise is freed only after it.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardBody);
    // Progress callbacks are off by default; without this line the cancel flag would never be
    // looked at.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel);

    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    if (code != CURLE_OK) {
        answer.transportError = true;
        answer.error = curl_easy_strerror(code);
        return answer;
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    return answer;
}

}  // namespace vm
