#pragma once
// The run's content, checked at boot so that broken content stops the start with a message
// instead of starting a level with no rooms: the level catalogue, the quests, the module
// graphs and both themed module sets, and every level's graph laid out with the level's own
// seed on its theme's modules (plans only: nothing is built, a few milliseconds in all).
// Every error names the file and the field, content-relative.

#include "platform/content/ContentRoot.h"

#include <string>
#include <vector>

namespace vm {

[[nodiscard]] std::vector<std::string> CheckRunContent(
    const ContentRoot& root = ContentRoot::Global());

}  // namespace vm
