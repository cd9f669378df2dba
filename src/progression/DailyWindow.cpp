#include "progression/DailyWindow.h"

namespace vm {

void DailyWindow::Init() {
    // TODO(DailyWindow): read "TimerTxt"; give the first row the all-daily quest and the other
    // rows the other quests in the manager's list order.
}

void DailyWindow::SortItems() {
    // TODO(DailyWindow): stable sort of the rows by quest state, descending; all-daily row on top.
}

}  // namespace vm
