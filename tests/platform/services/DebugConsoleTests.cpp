/*
 * Checks that the shared debug console opens only while enabled, and that its actions are kept and
 * run by name.
 */
#include "platform/services/debug/DebugConsole.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(DebugConsole, ItOpensOnlyWhenEnabledAndRunsActionsByNameWithARepeatedNameReplaced) {
    DebugConsole& console = DebugConsole::Instance();
    console.SetEnabled(false);
    console.Toggle();
    EXPECT_FALSE(console.IsOpen());
    console.SetEnabled(true);
    console.Toggle();
    EXPECT_TRUE(console.IsOpen());
    // Disabling also closes a console that is open.
    console.SetEnabled(false);
    EXPECT_FALSE(console.IsOpen());

    std::vector<std::string> ran;
    console.RegisterAction("A", [&] { ran.push_back("a1"); });
    console.RegisterAction("B", [&] { ran.push_back("b"); });
    console.RegisterAction("A", [&] { ran.push_back("a2"); });
    // The second "A" takes over the first one's place in the list, so it stays at index 0 and only
    // a2 runs.
    ASSERT_EQ(console.Actions().size(), 2u);
    EXPECT_EQ(console.Actions()[0].name, "A");
    EXPECT_TRUE(console.Run("A"));  // headless too: running needs no open console
    EXPECT_TRUE(console.Run("B"));
    EXPECT_FALSE(console.Run("C"));
    EXPECT_EQ(ran, (std::vector<std::string>{"a2", "b"}));
    // The actions capture a local of this test, so they must not stay in the shared console after
    // it.
    console.UnregisterAction("A");
    console.UnregisterAction("B");
    EXPECT_TRUE(console.Actions().empty());
}

}  // namespace
}  // namespace vm
