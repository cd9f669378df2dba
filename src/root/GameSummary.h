#pragma once
// A plain-text picture of the player's state: the wallet, the stats with their values and next
// prices, and the daily quests. The headless run prints it.

#include <string>

namespace vm {

// Reads GameDataCenter::Instance() and QuestManager::Instance(); missing parts are left out.
std::string DescribePlayerState();

}  // namespace vm
