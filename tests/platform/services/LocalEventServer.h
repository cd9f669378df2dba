/*
 * Runs a small HTTP server on its own thread for as long as the object lives, so an uploader can
 * be tested over a real socket. Each request takes the next scripted answer, and just those that
 * get through to the end of Handle are recorded. Handlers and the test's thread share the script
 * and the records under one mutex, and a condition variable wakes a test that waits for events.
 * The getters return copies, so a test can inspect them while uploads go on.
 */
#pragma once
// LocalEventServer: an analytics endpoint on 127.0.0.1 for the upload tests and benchmark.
// It takes {"api_key", "events": [...]} and counts every accepted event by insert id. The next
// answers can be scripted: Ok (200), TooMany (429), Fail (500), Refuse (400), Hang (no answer
// until the client gives up; nothing counted) and Drop (the connection cut mid-answer;
// nothing counted); after the script it answers 200.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vm::test {

enum class ServerAnswer { Ok, TooMany, Fail, Refuse, Hang, Drop };

class LocalEventServer {
  public:
    LocalEventServer() {
        server_.Post("/v1/events", [this](const httplib::Request& req, httplib::Response& res) {
            Handle(req, res);
        });
        // The system picks a free port. Binding before the thread starts means Url() is already
        // right when the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalEventServer() {
        {
            // Set under the mutex so that a hanging handler cannot check the flag and then miss
            // the wake-up. Without it, stopping could take as long as the hang itself.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/v1/events"; }

    // Replaces whatever is left of an earlier script. For example {Fail, Ok} answers 500 and then
    // 200, one entry per request.
    void Script(std::vector<ServerAnswer> answers) {
        std::lock_guard lock(mutex_);
        script_.assign(answers.begin(), answers.end());
    }

    // Insert id -> how many times it was accepted.
    std::map<std::string, int> AcceptedIds() const {
        std::lock_guard lock(mutex_);
        return ids_;
    }
    std::vector<nlohmann::json> AcceptedEvents() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    // Events per accepted request, in order.
    std::vector<std::size_t> AcceptedBatches() const {
        std::lock_guard lock(mutex_);
        return batches_;
    }
    // Counts each request that arrives, also those that are refused, cut off or left hanging.
    std::size_t Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    std::vector<std::string> ApiKeys() const {
        std::lock_guard lock(mutex_);
        return keys_;
    }
    // Returns at once if enough events are already there, and false on timeout. Events sent twice
    // count twice here; AcceptedIds tells them apart.
    bool WaitForEvents(std::size_t count, std::chrono::milliseconds timeout) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return events_.size() >= count; });
    }

  private:
    void Handle(const httplib::Request& req, httplib::Response& res) {
        ServerAnswer answer = ServerAnswer::Ok;
        {
            std::unique_lock lock(mutex_);
            ++requests_;
            if (!script_.empty()) {
                answer = script_.front();
                script_.pop_front();
            }
            if (answer == ServerAnswer::Hang) {
                // Waiting releases the mutex, so other requests and the getters carry on
                // meanwhile. The hang ends after 3 seconds, or sooner when the server is being
                // destroyed.
                changed_.wait_for(lock, std::chrono::seconds(3), [&] { return stopping_; });
                res.status = 200;
                return;
            }
        }
        switch (answer) {
            case ServerAnswer::TooMany:
                res.status = 429;
                return;
            case ServerAnswer::Fail:
                res.status = 500;
                return;
            case ServerAnswer::Refuse:
                res.status = 400;
                return;
            case ServerAnswer::Drop:
                // Announces 64 bytes, then the provider returns false before sending any, which
                // makes httplib cut the connection. The client sees an answer that began and broke
                // off.
                res.set_content_provider(
                    64, "application/json",
                    [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
                return;
            default:
                break;
        }
        // With exceptions turned off, malformed text gives a discarded value, which is answered
        // with 400 below.
        const auto body = nlohmann::json::parse(req.body, nullptr, false);
        if (body.is_discarded() || !body.contains("events")) {
            res.status = 400;
            return;
        }
        {
            std::lock_guard lock(mutex_);
            // One key and one batch size are added per accepted request, so the same index in both
            // lists means the same request.
            keys_.push_back(body.value("api_key", ""));
            batches_.push_back(body["events"].size());
            for (const auto& e : body["events"]) {
                // A batch accepted twice leaves a count of 2 for each of its ids. An event without
                // an id is counted under the empty string.
                ++ids_[e.value("insert_id", "")];
                events_.push_back(e);
            }
        }
        changed_.notify_all();
        res.status = 200;
        res.set_content("{\"code\":200}", "application/json");
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    // Mutable, like the mutex, so that the const getters and WaitForEvents can lock and wait.
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    std::deque<ServerAnswer> script_;
    std::map<std::string, int> ids_;
    std::vector<nlohmann::json> events_;
    std::vector<std::size_t> batches_;
    std::vector<std::string> keys_;
    std::size_t requests_ = 0;
};

}  // namespace vm::test
