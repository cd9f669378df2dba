#include "progression/Stat.h"

#include "core/MenuShell.h"
#include "core/Seam.h"
#include "core/TutorialMoments.h"
#include "economy/ResourceData.h"
#include "platform/services/Analytics.h"

#include <string>

namespace vm {

void Stat::InitStat(ValueFn value, CostFn cost) {
    Bind(EnumName(statType), std::move(value), std::move(cost));
}

bool Stat::CheckCanUpgrade() const {
    return Wallet()[ResourceType::Gold] >= GetCurrentCost()[ResourceType::Gold];
}

void Stat::TryUpgradeStat() {
    if (!CheckCanUpgrade() || CheckMaxLvlStat()) return;
    PlayUpgradeFeedback();
    PayAndRaise(Wallet());
    SendStatsEvent();
    TutorialHooks();
    OnUpgrade.Raise();
    OnUpgradeStat.Raise();
}

void Stat::UpgradeStat() {
    // A late or repeated reward must not raise a stat past its maximum.
    if (CheckMaxLvlStat()) return;
    PlayUpgradeFeedback();
    PayAndRaise(Wallet());
    OnUpgrade.Raise();
    OnUpgradeStat.Raise();
    SendStatsEvent();
    // The same steps as a paid upgrade, so a tutorial step that points at this stat ends too.
    TutorialHooks();
}

void Stat::TutorialHooks() const {
    if (TutorialMoments* tutor = Seam<TutorialMoments>::Get()) tutor->SendStepTutor(3);
    if (GetLvlStat() == 4) {
        if (MenuShell* panel = Seam<MenuShell>::Get()) {
            panel->OnMainMenuAfterDamage();
            panel->OnMainMenu();
        }
    }
}

void Stat::SendStatsEvent() const {
    Analytics::Instance().LogEvent("Stats", {{std::string(EnumName(statType)), GetLvlStat()}});
}

}  // namespace vm
