/*
 * Shows notes through the session bus from one worker thread. Show queues a note and wakes Run,
 * which takes it off the queue, connects if there is no connection yet, and makes a blocking
 * Notify call with the mutex released. The mutex guards the queue, the flags and the count; the
 * connection is a local of Run, so no other thread touches it. The same condition variable wakes
 * the worker for new notes and Drain for finished ones.
 */
#include "platform/services/notifications/DesktopNotifier.h"

#include "platform/engine/Log.h"

#include <dbus/dbus.h>
#include <unistd.h>

#include <cstdlib>

namespace vm {

namespace {

constexpr int kCallTimeoutMs = 2000;

// The session bus's address: the environment's, else the usual socket of the user's session.
// None when neither is there: libdbus would otherwise try to launch a bus of its own.
std::string SessionBusAddress() {
    // A variable that is set but empty counts as unset.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return address;
    // With XDG_RUNTIME_DIR=/run/user/1000 the result is "unix:path=/run/user/1000/bus", given only
    // if that path exists.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::string socket = std::string(runtime) + "/bus";
        if (access(socket.c_str(), F_OK) == 0) return "unix:path=" + socket;
    }
    return {};
}

// A private connection to the session bus, registered; null (with `error`) when there is none.
DBusConnection* ConnectSessionBus(std::string& error) {
    const std::string address = SessionBusAddress();
    if (address.empty()) {
        error = "no session bus";
        return nullptr;
    }
    DBusError err;
    dbus_error_init(&err);
    DBusConnection* bus = dbus_connection_open_private(address.c_str(), &err);
    if (bus && !dbus_bus_register(bus, &err)) {
        // libdbus requires a private connection to be closed before its last reference is dropped,
        // hence the pair of calls here and in Run.
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        bus = nullptr;
    }
    // Registering on a bus makes libdbus end the process when the connection drops; this turns
    // that off so that losing the bus does not end the game.
    if (bus) dbus_connection_set_exit_on_disconnect(bus, false);
    if (err.name) error = err.name;
    dbus_error_free(&err);
    return bus;
}

// One Notify call; true when the service answered with an id.
bool Notify(DBusConnection* bus, const DesktopNote& note, std::string& error) {
    DBusMessage* call = dbus_message_new_method_call("org.freedesktop.Notifications",
                                                     "/org/freedesktop/Notifications",
                                                     "org.freedesktop.Notifications", "Notify");
    if (!call) return false;
    const char* app = "Vaultmire";
    // Zero means a new notification rather than the replacement of an earlier one.
    const dbus_uint32_t replaces = 0;
    const char* icon = note.icon.c_str();
    const char* title = note.title.c_str();
    const char* body = note.text.c_str();
    // -1 leaves the display time to the notification service.
    const dbus_int32_t expire = -1;
    DBusMessageIter args;
    DBusMessageIter array;
    dbus_message_iter_init_append(call, &args);
    // The arguments must follow the order and types of Notify's signature, susssasa{sv}i. For
    // strings libdbus takes the address of the char pointer, not the pointer itself.
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &title);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
    // Actions and hints are both empty, but each array must still be present for the signature to
    // match.
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &array);
    dbus_message_iter_close_container(&args, &array);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &array);
    dbus_message_iter_close_container(&args, &array);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expire);

    DBusError err;
    dbus_error_init(&err);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, kCallTimeoutMs, &err);
    dbus_message_unref(call);
    if (!reply) {
        error = err.name ? err.name : "no answer";
        dbus_error_free(&err);
        return false;
    }
    dbus_message_unref(reply);
    return true;
}

}  // namespace

DbusNotifier::DbusNotifier() : worker_([this] { Run(); }) {}

// Setting stop_ under the lock keeps the worker from missing it between testing its condition and
// going to sleep. Notes still queued are dropped, while a call already under way is waited for by
// the join.
DbusNotifier::~DbusNotifier() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void DbusNotifier::Show(DesktopNote note) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(note));
    wake_.notify_all();
}

void DbusNotifier::Drain() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: busy_ covers the note that was taken off but is still being
    // sent.
    wake_.wait(lock, [&] { return queue_.empty() && !busy_; });
}

int DbusNotifier::Shown() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

void DbusNotifier::Run() {
    DBusConnection* bus = nullptr;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) break;
        DesktopNote note = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Connecting and calling can block for seconds, so the lock is released to let Show return
        // at once.
        lock.unlock();
        std::string error;
        // A private connection: this thread is its only user and closes it.
        if (!bus) bus = ConnectSessionBus(error);
        bool shown = bus && Notify(bus, note, error);
        // A failed call alone keeps the connection, since the bus may be fine with no service on
        // it. Only a lost connection is discarded, and the next note then opens a new one.
        if (!shown && bus && !dbus_connection_get_is_connected(bus)) {
            dbus_connection_close(bus);
            dbus_connection_unref(bus);
            bus = nullptr;
        }
        lock.lock();
        busy_ = false;
        if (shown) {
            ++shown_;
        } else if (!warned_) {
            warned_ = true;
            Log::Debug("notifications: no desktop notification service answered ({})", error);
        }
        wake_.notify_all();
    }
    lock.unlock();
    if (bus) {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }
}

}  // namespace vm
