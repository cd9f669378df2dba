#pragma once
// Product analytics: the game's events with optional integer properties.
//
//   Analytics::Instance().LogEvent("Stats", {{"SpeedMove", 2}});
//
// Analytics::Instance() is the single access point. Events logged before a backend is
// initialised (the consent window sends some from the start scene, before the services start)
// are kept in order and handed to the backend when Init installs it; the buffer holds at most
// kMaxBufferedEvents, dropping the oldest beyond that with a warning. The game's backend is
// platform/services/analytics/AnalyticsClient.h. Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

namespace vm {

// Property name -> integer value, sent with an event.
using AnalyticsParams = std::map<std::string, int32_t>;

class IAnalytics {
  public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParams& params) = 0;
    // Once a frame, on the main thread: a backend that keeps a durable queue commits it here.
    virtual void Pump() {}
    // At quit: ends the session and stops any worker. Later events may still be kept.
    virtual void Shutdown() {}
};

class Analytics final : public IAnalytics {
  public:
    static constexpr std::size_t kMaxBufferedEvents = 512;

    static Analytics& Instance();

    // Installs the backend that receives every event from now on, after the buffered ones.
    // A later Init replaces the backend. Null goes back to buffering.
    void Init(std::unique_ptr<IAnalytics> backend);
    bool IsInitialized() const { return backend_ != nullptr; }
    // The installed backend, or null.
    IAnalytics* Backend() const { return backend_.get(); }
    std::size_t BufferedCount() const { return buffered_.size(); }
    // Drops the backend and the buffer (tests start from here).
    void Reset();

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const AnalyticsParams& params) override;
    void Pump() override;
    void Shutdown() override;

  private:
    struct Pending {
        std::string name;
        bool hasParams = false;
        AnalyticsParams params;
    };
    void Buffer(Pending event);

    std::unique_ptr<IAnalytics> backend_;
    std::deque<Pending> buffered_;
    bool warnedOverflow_ = false;
};

}  // namespace vm
