/*
 * Keeps the number of the latest quit signal in one flag, written by the handler and polled
 * through Received.
 */
#include "platform/engine/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace vm {
namespace {

volatile std::sig_atomic_t gReceived = 0;

// Async-signal-safe: one store to a sig_atomic_t, nothing else.
void Note(int signal) {
    gReceived = signal;
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int QuitSignals::Received() {
    return gReceived;
}

// Resets the note only; a signal kind already received keeps its default action until Install runs
// again.
void QuitSignals::Clear() {
    gReceived = 0;
}

}  // namespace vm
