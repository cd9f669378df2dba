/*
 * Carries one partner quest from Active through Complete to Claimed and pays its reward. Init
 * loads the stored step, CheckComplete decides when an active row is done, and a press on a
 * complete row's button calls Claim. Complete and Claim both change questState and the stored
 * number together, then call UpdateStat, which rebuilds the button, picture and claimed mark from
 * questState.
 */
#include "services/OrviaQuest.h"

#include "core/FloatExtension.h"
#include "core/Seam.h"
#include "core/ServiceLinks.h"
#include "economy/Balance.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AudioManager.h"
#include "services/MapWindow.h"
#include "services/PartnerGame.h"

namespace vm {

OrviaReward RewardOf(OrviaQuestType type) {
    switch (type) {
        case OrviaQuestType::Download:
            return {ResourceType::Gold, 1500.0f};
        case OrviaQuestType::FnishTutorial:
            return {ResourceType::Gem, 10.0f};
        case OrviaQuestType::UnlockSelvine:
            return {ResourceType::Scroll, 100.0f};
        case OrviaQuestType::Reacj10LVl:
            return {ResourceType::Gem, 50.0f};
    }
    // Reached only for a value outside the enum, which earns nothing.
    return {ResourceType::Gold, 0.0f};
}

void OrviaQuest::Init() {
    subscriptions_ += LocalizationTable::Instance().onLanguageChanged.Subscribe(
        [this](LanguageGame) { ChangeLocalization(); });
    // The enum name is part of the storage key, as in "FnishTutorialState", so renaming an
    // enumerator loses the progress stored under the old name.
    state = std::make_unique<SavableInt>(std::string(EnumName(orviaQuestType)) + "State");
    switch (state->Value()) {
        case 0:
            questState = StateQuest::Active;
            break;
        case 1:
            questState = StateQuest::Complete;
            break;
        case 2:
            questState = StateQuest::Claimed;
            break;
        default:
            break;
    }
    UpdateStat();
}

void OrviaQuest::UpdateStat() {
    Button* button = btnGo.Get();
    if (!button) return;
    // Old listeners go first; otherwise a row that turned Complete would still open the partner
    // link on a press as well as claim.
    button->onClick.RemoveAllListeners();
    GameObject* claimed = panelClaimad.Get();
    switch (questState) {
        case StateQuest::Claimed:
            if (claimed) claimed->SetActive(true);
            button->gameObject().SetActive(false);
            break;
        case StateQuest::Complete:
            if (claimed) claimed->SetActive(false);
            button->gameObject().SetActive(true);
            if (Image* image = btnImage.Get()) image->sprite = completeSprite;
            button->onClick.AddListener([this] {
                if (Button* b = btnGo.Get()) Balance::ScaleClickButton(b->gameObject());
                Claim();
            });
            break;
        case StateQuest::Active:
            if (claimed) claimed->SetActive(false);
            button->gameObject().SetActive(true);
            if (Image* image = btnImage.Get()) image->sprite = noCompleteSprite;
            button->onClick.AddListener([this] {
                if (Button* b = btnGo.Get()) Balance::ScaleClickButton(b->gameObject());
                Analytics::Instance().LogEvent("Claim_GO_Orvia_Quest");
                OpenLink();
            });
            break;
    }
    ChangeLocalization();
}

void OrviaQuest::ChangeLocalization() {
    Text* text = txtOnBtn.Get();
    if (!text) return;
    // A Claimed row keeps its old text, since its button is hidden.
    if (questState == StateQuest::Complete) text->text = LocalizationTable::Instance().Get("CLAIM");
    if (questState == StateQuest::Active) text->text = LocalizationTable::Instance().Get("GO");
}

void OrviaQuest::CheckComplete(int64_t ostTime) {
    if (orviaQuestType == OrviaQuestType::Download) {
        if (IsPartnerGameInstalled()) {
            Complete();
            if (MapWindow* map = MapWindow::Instance())
                map->timeDownloadOrvia.SetValue(FloatExtension::TotalSeconds(Time::Now()));
        }
        return;
    }
    MapWindow* map = MapWindow::Instance();
    // With 0 stored as the install time, ostTime would be the whole clock value, so the stored
    // time is tested too. For FnishTutorial (1800 seconds) and an install at 5000, a check at 6799
    // leaves the row active and one at 6800 completes it.
    if (map && map->timeDownloadOrvia.Value() > 100 && ostTime >= timeComplete) Complete();
}

void OrviaQuest::Complete() {
    questState = StateQuest::Complete;
    // Steps 0 to 1, the value Init reads as Complete. It is an increment, so a second call would
    // store 2, which loads as Claimed; MapWindow::CheckQuest passes on only Active rows.
    state->SetValue(state->Value() + 1);
    UpdateStat();
}

void OrviaQuest::Claim() {
    Analytics::Instance().LogEvent("Claim_Reward_Orvia_Quest");
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::ShopBuy);
    // The row becomes Claimed and its button is hidden before the payment, so the button cannot
    // claim again.
    questState = StateQuest::Claimed;
    state->SetValue(state->Value() + 1);
    UpdateStat();
    ClaimReward();
    // Raised last, so a listener that looks at the row finds it already Claimed.
    OnClaim.Raise();
}

void OrviaQuest::ClaimReward() {
    const OrviaReward reward = RewardOf(orviaQuestType);
    if (ServiceLinks* world = Seam<ServiceLinks>::Get())
        world->AddResource(reward.type, reward.amount);
    else
        Log::Error("partner quest {}: no wallet to pay {} {}", EnumName(orviaQuestType),
                   reward.amount, EnumName(reward.type));
}

void OrviaQuest::OpenLink() {
    OpenPartnerInstall();
}

}  // namespace vm
