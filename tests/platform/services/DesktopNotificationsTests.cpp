/*
 * Checks the desktop notification service in two halves. The first gives it a recorder and times
 * chosen by the test, and follows reminders from Send through the stored schedule to Pump, which
 * shows those that are due; opening a second service on the same store stands for the next start
 * of the game. The second half runs the real D-Bus notifier against a private session bus, on
 * which a thread answers as the desktop would. That bus must be up, and its address in the
 * environment, before the notifier is created.
 */
#include "platform/services/notifications/DesktopNotifications.h"

#include "platform/store/MemoryStore.h"
#include "platform/store/Store.h"

#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <thread>

namespace vm {
namespace {

// The service takes ownership of the recorder, so the list is shared to let the test go on reading
// it.
struct NoteRecorder final : IDesktopNotifier {
    void Show(DesktopNote note) override { shown->push_back(note.title); }
    std::shared_ptr<std::vector<std::string>> shown = std::make_shared<std::vector<std::string>>();
};

// Times are offsets from this fixed moment, so no test depends on the real clock.
const DateTime kNoon = DateTime::FromCivil(2026, 5, 1, 12, 0);

Notification Note(int32_t id, const char* title, DateTime when) {
    Notification n;
    n.id = id;
    n.title = title;
    n.fireTime = when;
    return n;
}

class DesktopNotificationsTest : public ::testing::Test {
  protected:
    void SetUp() override { Store::Install(std::make_unique<MemoryStore>()); }
    void TearDown() override { Store::Install(nullptr); }

    // Each call points shown at the new recorder's empty list, so after a second Open only what
    // the new service shows is seen.
    std::unique_ptr<DesktopNotifications> Open(DateTime now) {
        auto notifier = std::make_unique<NoteRecorder>();
        shown = notifier->shown;
        auto service = std::make_unique<DesktopNotifications>(std::move(notifier), now);
        service->RegisterChannel({"Standart", "Notifications", "Gift notifications"});
        return service;
    }
    std::shared_ptr<std::vector<std::string>> shown;
};

TEST_F(DesktopNotificationsTest, DueNotificationsShowOnceInTimeOrderAndTheScheduleOutlivesAQuit) {
    auto service = Open(kNoon);
    // Sent in reverse order of time, so showing "sooner" first cannot come from the order of
    // sending.
    service->Send(Note(2, "later", kNoon.AddHours(2)), "Standart");
    service->Send(Note(1, "sooner", kNoon.AddHours(1)), "Standart");
    service->Pump(kNoon.AddSeconds(1800));
    EXPECT_TRUE(shown->empty());
    // A reminder is due at exactly its fire time, not only after it.
    service->Pump(kNoon.AddHours(1));
    EXPECT_EQ(*shown, std::vector<std::string>{"sooner"});
    service->Pump(kNoon.AddHours(1.5));
    EXPECT_EQ(shown->size(), 1u);

    // Only the store links this service to the first. It finds one entry, so "sooner" was removed
    // from the saved schedule when it was shown.
    auto reopened = Open(kNoon.AddHours(1.5));  // the next start, before "later" is due
    ASSERT_EQ(reopened->Scheduled().size(), 1u);
    reopened->Pump(kNoon.AddHours(3));
    EXPECT_EQ(*shown, std::vector<std::string>{"later"});
}

TEST_F(DesktopNotificationsTest, AnIdAlreadyScheduledIsReplacedAndANewIdIsGivenForZero) {
    auto service = Open(kNoon);
    service->Send(Note(1, "first", kNoon.AddHours(3)), "Standart");
    service->Send(Note(1, "second", kNoon.AddHours(4)), "Standart");
    // Both ask for a new id with 0. Three entries remain in the end, so the ids given collide
    // neither with each other nor with 1.
    const int32_t a = service->Send(Note(0, "extra", kNoon.AddHours(5)), "Standart");
    const int32_t b = service->Send(Note(0, "extra", kNoon.AddHours(5)), "Standart");
    EXPECT_NE(a, b);
    ASSERT_EQ(service->Scheduled().size(), 3u);
    EXPECT_EQ(service->Scheduled()[0].title, "second");
}

TEST_F(DesktopNotificationsTest, RemindersThatFellDueWhileTheGameWasClosedAreDroppedUnshown) {
    {
        auto service = Open(kNoon);
        service->Send(Note(1, "missed", kNoon.AddHours(3)), "Standart");
        service->Send(Note(2, "ahead", kNoon.AddDays(2)), "Standart");
    }
    // A day later the reminder due after 3 hours has been missed, while the one due after 48 hours
    // is still ahead.
    auto service = Open(kNoon.AddDays(1));
    EXPECT_EQ(service->DroppedAtStart(), 1u);
    ASSERT_EQ(service->Scheduled().size(), 1u);
    EXPECT_EQ(service->Scheduled()[0].title, "ahead");
    service->Pump(kNoon.AddDays(1));
    EXPECT_TRUE(shown->empty());
}

TEST_F(DesktopNotificationsTest, AnUnreadableScheduleIsClearedWithAWarning) {
    Store::Get().SetString(DesktopNotifications::kScheduleKey, "{not json");
    auto service = Open(kNoon);
    EXPECT_TRUE(service->Scheduled().empty());
    // The bad text is replaced in the store by an empty list, which the next start can read.
    EXPECT_EQ(Store::Get().GetString(DesktopNotifications::kScheduleKey), "[]");
}

// A session bus of our own with a stand-in desktop notification service on it.
class FakeDesktop {
  public:
    // The daemon prints its address and then its process id, one on each line, and goes on in the
    // background. If it is not installed, nothing is read, the address stays empty and Running()
    // is false.
    FakeDesktop() {
        FILE* out = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
        if (!out) return;
        char line[512] = {};
        if (fgets(line, sizeof line, out)) address_ = line;
        if (fgets(line, sizeof line, out)) pid_ = std::atoi(line);
        pclose(out);
        while (!address_.empty() && (address_.back() == '\n')) address_.pop_back();
        if (address_.empty()) return;
        // Kept as an optional so that the destructor can tell a variable that was unset, and unset
        // it again, from one that had a value.
        if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) oldAddress_ = old;
        setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }
    ~FakeDesktop() {
        // The thread is joined first, while the bus it is connected to still runs.
        StopService();
        if (pid_ > 0) kill(pid_, SIGTERM);
        if (oldAddress_)
            setenv("DBUS_SESSION_BUS_ADDRESS", oldAddress_->c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    bool Running() const { return !address_.empty(); }

    // Owns org.freedesktop.Notifications and answers Notify, keeping each title.
    void StartService() {
        ready_ = false;
        server_ = std::thread([this] {
            DBusError err;
            dbus_error_init(&err);
            // libdbus lets a caller close only a private connection, not a shared one, and this
            // thread closes its own. A private one opened by address must also be registered with
            // the bus by hand.
            DBusConnection* conn = dbus_connection_open_private(address_.c_str(), &err);
            if (!conn || !dbus_bus_register(conn, &err)) return;
            dbus_bus_request_name(conn, "org.freedesktop.Notifications",
                                  DBUS_NAME_FLAG_DO_NOT_QUEUE, &err);
            // Set only after the name has been requested, so that StartService does not return
            // before a notifier can find the service.
            ready_ = true;
            // Waits at most 20 ms for traffic, which bounds how long a stop request goes
            // unnoticed.
            while (!stop_ && dbus_connection_read_write(conn, 20)) {
                while (DBusMessage* msg = dbus_connection_pop_message(conn)) {
                    if (dbus_message_is_method_call(msg, "org.freedesktop.Notifications",
                                                    "Notify")) {
                        DBusMessageIter it;
                        dbus_message_iter_init(msg, &it);
                        // Notify passes the application name, the id to replace and the icon
                        // before the title, so three arguments are skipped.
                        for (int i = 0; i < 3; ++i) dbus_message_iter_next(&it);
                        const char* title = "";
                        dbus_message_iter_get_basic(&it, &title);
                        // The text belongs to the message, so it is copied before the message is
                        // released below.
                        titles.push_back(title);
                        DBusMessage* reply = dbus_message_new_method_return(msg);
                        // Counting after the title is added makes the first id 1; the notification
                        // protocol does not allow 0.
                        const dbus_uint32_t id = static_cast<dbus_uint32_t>(titles.size());
                        dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                        dbus_connection_send(conn, reply, nullptr);
                        dbus_connection_flush(conn);
                        dbus_message_unref(reply);
                    }
                    dbus_message_unref(msg);
                }
            }
            dbus_connection_close(conn);
            dbus_connection_unref(conn);
        });
        while (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    void StopService() {
        stop_ = true;
        // Joining also makes the titles written by the thread visible to the caller, which is why
        // they need no lock.
        if (server_.joinable()) server_.join();
    }

    std::vector<std::string> titles;  // read after StopService

  private:
    std::string address_;
    std::optional<std::string> oldAddress_;
    int pid_ = 0;
    std::atomic<bool> ready_{false};
    std::atomic<bool> stop_{false};
    std::thread server_;
};

TEST(DbusNotifier, ADueReminderShowsOnTheDesktopWhenANotificationServiceRuns) {
    FakeDesktop desktop;
    if (!desktop.Running()) GTEST_SKIP() << "dbus-daemon is not installed";
    {
        // No service on the bus yet: nothing shows and nothing breaks.
        DbusNotifier notifier;
        notifier.Show({"unheard", "", ""});
        notifier.Drain();
        EXPECT_EQ(notifier.Shown(), 0);
    }
    desktop.StartService();
    // Created only now that the service owns its name, in contrast to the notifier above, whose
    // note had nobody to receive it.
    DbusNotifier notifier;
    notifier.Show(
        {"Need a break?", "Take a break with Vaultmire and unwind.", "notifications_icon_small"});
    notifier.Drain();
    EXPECT_EQ(notifier.Shown(), 1);
    desktop.StopService();
    EXPECT_EQ(desktop.titles, std::vector<std::string>{"Need a break?"});
}

}  // namespace
}  // namespace vm
