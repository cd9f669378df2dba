#include "root/GameWindows.h"

#include "ui/DialogBuilders.h"
#include "ui/LoadScreenBuilder.h"
#include "ui/MainWindowBuilder.h"
#include "ui/SettingWindowBuilder.h"

namespace vm {

WindowBuilders GameWindowBuilders() {
    WindowBuilders builders;
    builders.Add(WindowType::LoadScreenInGame, BuildLoadScreenWindow);
    builders.Add(WindowType::MainWindow, BuildMainWindow);
    builders.Add(WindowType::SettingWindow, BuildSettingWindow);
    builders.Add(WindowType::PauseWindow, BuildPauseWindow);
    builders.Add(WindowType::RateWindow, BuildRateUsWindow);
    builders.Add(WindowType::DislikeWindow, BuildDislikeWindow);
    builders.Add(WindowType::DisconnectWindow, BuildDisconnectWindow);
    builders.Add(WindowType::BossWindow, BuildBossWindow);
    return builders;
}

}  // namespace vm
