/*
 * Builds the text by reading the live managers at the moment of the call and appending it row by
 * row. The wallet and stats come from the data center and the quests from the quest manager; each
 * source is checked on its own, so with neither present the result is an empty string.
 */
#include "root/GameSummary.h"

#include "core/FloatExtension.h"
#include "core/GameDataCenter.h"
#include "economy/ResourceData.h"
#include "platform/content/EnumNames.h"
#include "progression/QuestManager.h"
#include "progression/StatsConfig.h"

#include <cstdio>

namespace vm {

std::string DescribePlayerState() {
    std::string out;
    // Reused by the stat and quest rows. snprintf keeps at most 255 characters of a row plus the
    // terminator.
    char line[256];
    if (GameDataCenter* data = GameDataCenter::Instance(); data && data->resourceData) {
        out += "Wallet:";
        for (ResourceType t :
             {ResourceType::Gold, ResourceType::GoldKey, ResourceType::Scroll, ResourceType::Gem}) {
            out += " " + std::string(EnumName(t)) + " " +
                   FloatExtension::Format((*data->resourceData)[t]);
        }
        out += "\n";
        if (data->statsConfig) {
            out += "Stats:\n";
            for (const auto& [type, stat] : data->statsConfig->stats) {
                // The temporary strings live until the whole call ends, so their c_str() pointers
                // stay valid while snprintf reads them. Widths pad but do not cut: level 7 takes
                // two columns, and a longer name pushes the rest right.
                std::snprintf(line, sizeof line, "  %-24s lvl %2d  value %-8s next %-8s price %s\n",
                              std::string(EnumName(type)).c_str(), stat->GetLvlStat(),
                              FloatExtension::Format(stat->GetCurrentValueStat()).c_str(),
                              FloatExtension::Format(stat->GetNextValueStat()).c_str(),
                              stat->GetCurrentCost().ToString().c_str());
                out += line;
            }
        }
    }
    if (QuestManager* quests = QuestManager::Instance()) {
        out += "Daily quests:\n";
        for (const auto& q : quests->quests) {
            std::snprintf(line, sizeof line, "  %-16s %-7s %s/%s  %-8s reward %s\n",
                          std::string(EnumName(q->questType)).c_str(),
                          std::string(EnumName(q->quesDifficult)).c_str(),
                          FloatExtension::Format(q->progress).c_str(),
                          FloatExtension::Format(q->maxProgress).c_str(),
                          std::string(EnumName(q->currentState)).c_str(),
                          q->reward.ToString().c_str());
            out += line;
        }
    }
    return out;
}

}  // namespace vm
