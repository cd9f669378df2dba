#pragma once
// What shows a notification on the desktop now. The D-Bus one speaks to the desktop's
// notification service (org.freedesktop.Notifications on the session bus) from a worker
// thread, so a slow or missing service never holds a frame; with no service running, nothing
// shows and one debug line says so.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace vm {

struct DesktopNote {
    std::string title;
    std::string text;
    std::string icon;
};

class IDesktopNotifier {
  public:
    virtual ~IDesktopNotifier() = default;
    virtual void Show(DesktopNote note) = 0;
};

class DbusNotifier final : public IDesktopNotifier {
  public:
    DbusNotifier();
    ~DbusNotifier() override;
    void Show(DesktopNote note) override;
    // Waits until every note handed over was tried (tests).
    void Drain();
    // Notes the desktop's service took, so far.
    [[nodiscard]] int Shown() const;

  private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<DesktopNote> queue_;
    bool busy_ = false;
    bool stop_ = false;
    bool warned_ = false;
    int shown_ = 0;
    std::thread worker_;  // last: starts after everything it reads
};

}  // namespace vm
