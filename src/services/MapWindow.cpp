/*
 * Drives the partner quest rows: Init binds each row to its stored state, then CheckQuest asks the
 * active ones whether they are done. Tab presses, level rises and opening the window all lead to
 * the same CheckQuest, which passes each row the seconds since the recorded install.
 */
#include "services/MapWindow.h"

#include "core/AdRequestLinks.h"
#include "core/FloatExtension.h"
#include "core/Seam.h"
#include "platform/engine/Time.h"
#include "ui/WindowManager.h"

namespace vm {

void MapWindow::Awake() {
    Window::Awake();
    RegisterInstance(this);
    subscriptions_ += WindowManager::OnTabPressed.Subscribe([this](WindowType) { CheckQuest(); });
    if (AdRequestLinks* world = Seam<AdRequestLinks>::Get())
        subscriptions_ += world->MaxOpenedLevelRaised().Subscribe([this] { CheckQuest(); });
}

void MapWindow::Init() {
    (void)timeDownloadOrvia.Value();
    for (auto& quest : quests)
        if (OrviaQuest* q = quest.Get()) q->Init();
    CheckQuest();
}

void MapWindow::ShowWindow() {
    Window::ShowWindow();
    CheckQuest();
}

void MapWindow::CheckQuest() {
    for (auto& quest : quests) {
        OrviaQuest* q = quest.Get();
        // A row has no state until its Init has run, and Complete dereferences it, so a check that
        // comes earlier must skip the row.
        if (!q || !q->state || q->questState != StateQuest::Active) continue;
        // Read per row: the download quest, when it completes, sets the moment the later rows
        // count from.
        const int64_t now = FloatExtension::TotalSeconds(Time::Now());
        q->CheckComplete(now - timeDownloadOrvia.Value());
    }
}

bool MapWindow::CheckMensen() const {
    for (const auto& quest : quests)
        if (const OrviaQuest* q = quest.Get(); q && q->questState == StateQuest::Complete)
            return true;
    return false;
}

}  // namespace vm
