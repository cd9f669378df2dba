#include "progression/QuestManager.h"

namespace vm {

void QuestManager::UpdateProgressQuest(QuestType /*questType*/, float /*value*/) {
    // TODO(QuestManager): advance every active quest of this kind by `value`, capped at its
    // target, marking it Complete when reached, and save the quest list.
}

}  // namespace vm
