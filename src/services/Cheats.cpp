/*
 * Connects debug console buttons to the game world for as long as the component lives. Start
 * registers the actions, and OnDestroy removes them by the same name constants.
 */
#include "services/Cheats.h"

#include "core/Seam.h"
#include "core/ServiceLinks.h"
#include "platform/services/debug/DebugConsole.h"

namespace vm {

namespace {

constexpr const char* kGetGems = "Get 1K Gem";
constexpr const char* kUpdateDaily = "Update daily";
constexpr const char* kUnlockLevels = "Unlock Lvls";

// The world is looked up at each press, not at registration, so an action pressed while no world
// is set does nothing.
template <class Call>
DebugConsole::Action OnWorld(Call call) {
    return [call] {
        if (ServiceLinks* world = Seam<ServiceLinks>::Get()) call(*world);
    };
}

}  // namespace

void Cheats::Start() {
    DebugConsole& console = DebugConsole::Instance();
    console.RegisterAction(
        kGetGems, OnWorld([](ServiceLinks& w) { w.AddResource(ResourceType::Gem, 1000.0f); }));
    console.RegisterAction(kUpdateDaily, OnWorld([](ServiceLinks& w) { w.RenewDailyQuests(); }));
    console.RegisterAction(kUnlockLevels,
                           OnWorld([](ServiceLinks& w) { w.OpenLevelsUpTo(kUnlockedLevel); }));
}

void Cheats::OnDestroy() {
    DebugConsole& console = DebugConsole::Instance();
    for (const char* name : {kGetGems, kUpdateDaily, kUnlockLevels}) console.UnregisterAction(name);
}

}  // namespace vm
