#pragma once
// HttpPost: one JSON POST over libcurl, for the analytics upload worker. Keeps its connection
// between requests (one instance per worker thread; not shared between threads).
//
// Only https addresses are sent, and plain http to the loopback (the local test server): see
// IsUploadAddress. Redirects are not followed. Nothing here logs the address, the body or a
// header: callers log only the answer's status or the transport error's generic text.

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>

namespace vm {

struct HttpAnswer {
    long status = 0;              // the HTTP status, 0 when no answer came
    bool transportError = false;  // no complete answer: refused, reset, timed out, cut short
    std::string error;            // curl's generic text for the transport error (no address in it)
};

// True for https://host..., and for http:// to 127.0.0.1, localhost or [::1].
[[nodiscard]] bool IsUploadAddress(std::string_view url);

class HttpPost {
  public:
    HttpPost();
    ~HttpPost();
    HttpPost(const HttpPost&) = delete;
    HttpPost& operator=(const HttpPost&) = delete;

    // Blocks until an answer, the timeout (whole request) or `cancel` turning true.
    [[nodiscard]] HttpAnswer PostJson(const std::string& url, const std::string& body,
                                      std::chrono::milliseconds timeout,
                                      const std::atomic<bool>& cancel);

  private:
    void* curl_ = nullptr;  // CURL*
};

}  // namespace vm
