/*
 * Raises three termination signals in the test process and checks that QuitSignals notes each one
 * and the process lives on.
 */
#include "platform/engine/QuitSignals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace vm {
namespace {

TEST(QuitSignals, EachWayOfBeingToldToGoIsNotedForTheLoopAndDoesNotEndTheProcess) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        QuitSignals::Install();
        QuitSignals::Clear();
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_EQ(QuitSignals::Received(), signal);
    }
    QuitSignals::Clear();
    // Restores default handling for later tests.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
}

}  // namespace
}  // namespace vm
