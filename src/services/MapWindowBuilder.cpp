/*
 * Lays out the partner quests tab in code: BuildMapWindow adds the window, backdrop and title,
 * then turns each kRows entry into a row through BuildRow and stores it in window.quests. The rows
 * get their type, delay and widget references here, while stored progress, button text and button
 * action come later, when the window's Init runs each row's Init.
 */
#include "services/MapWindowBuilder.h"

#include "core/FloatExtension.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "services/MapWindow.h"
#include "ui/UiKit.h"

#include <array>
#include <string>

namespace vm {
namespace {

struct QuestRow {
    OrviaQuestType type;
    int32_t timeComplete;  // seconds after the install was first seen
};

// The partner game's progress cannot be seen: each later quest counts as done this long after
// the install, about when a player would reach it there.
constexpr std::array<QuestRow, 4> kRows = {{
    {OrviaQuestType::Download, 0},
    {OrviaQuestType::FnishTutorial, 30 * 60},
    {OrviaQuestType::UnlockSelvine, 24 * 3600},
    {OrviaQuestType::Reacj10LVl, 3 * 24 * 3600},
}};

// Dark ink on the light row panels.
constexpr Color kInk = Rgb(0x4a3326);

OrviaQuest& BuildRow(Scene& scene, GameObject* list, const QuestRow& row, int index) {
    // Rows sit 290 apart and are 260 high, which leaves a gap of 30: index 0 is at -360, index 1
    // at -650, index 3 at -1230.
    const float y = -360.0f - 290.0f * static_cast<float>(index);
    GameObject* panel = UiPlaced(scene, list, "Quest_" + std::string(EnumName(row.type)),
                                 {0.5f, 1.0f}, {960, 260}, {0, y});
    UiPicture(panel, "Panel", Vec4(1.0f), true).type = ImageType::Sliced;
    auto& quest = panel->AddComponent<OrviaQuest>();
    // Both must be set before the row's Init and checks: Init builds the storage key from the
    // type, and CheckComplete compares against the delay.
    quest.orviaQuestType = row.type;
    quest.timeComplete = row.timeComplete;

    Text& title =
        UiLabel(UiPlaced(scene, panel, "Title", {0.0f, 0.5f}, {560, 90}, {330, 50}), "", 44.0f);
    title.settings.alignment = TextAnchor::MiddleLeft;
    title.color = kInk;
    Localize(title, "UI_PartnerQuest_" + std::string(EnumName(row.type)));

    const OrviaReward reward = RewardOf(row.type);
    UiPicture(UiPlaced(scene, panel, "RewardIcon", {0.0f, 0.5f}, {80, 80}, {90, -55}),
              std::string(EnumName(reward.type)));
    Text& amount = UiLabel(UiPlaced(scene, panel, "Reward", {0.0f, 0.5f}, {300, 80}, {290, -55}),
                           "+" + FloatExtension::Format(reward.amount), 44.0f);
    amount.settings.alignment = TextAnchor::MiddleLeft;
    amount.color = kInk;

    Button& go = UiButton(scene, panel, "BtnGo", quest.noCompleteSprite, {1.0f, 0.5f}, {260, 130},
                          {-160, 0});
    quest.btnGo = &go;
    quest.btnImage = go.gameObject().GetComponent<Image>();
    // The label starts empty; UpdateStat, called by Init, fills in the text for the row's state.
    quest.txtOnBtn = &UiLabel(UiFill(scene, &go.gameObject(), "Label"), "", 48.0f);

    // Takes the same anchor and offset as the button, because UpdateStat shows one or the other.
    GameObject* claimed = UiPlaced(scene, panel, "Claimed", {1.0f, 0.5f}, {120, 120}, {-160, 0});
    UiPicture(claimed, "Check");
    claimed->SetActive(false);
    quest.panelClaimad = claimed;
    return quest;
}

}  // namespace

Window& BuildMapWindow(Scene& scene, GameObject& layer) {
    auto& window = layer.AddComponent<MapWindow>();
    GameObject* root = &layer;
    UiPicture(UiFill(scene, root, "Backdrop"), "", Rgb(0x1e1724), true);
    Text& title =
        UiLabel(UiPlaced(scene, root, "Title", {0.5f, 1.0f}, {900, 120}, {0, -110}), "", 64.0f);
    Localize(title, "Window_title_ProgressMap");
    GameObject* list = UiFill(scene, root, "Quests");
    // List order is check order: MapWindow::CheckQuest walks quests from front to back, so
    // Download is tested before the rows that count from its install time.
    for (int i = 0; i < static_cast<int>(kRows.size()); ++i)
        window.quests.push_back(&BuildRow(scene, list, kRows[i], i));
    return window;
}

}  // namespace vm
