#pragma once
// OrviaQuest: one row of the partner-game quests tab. Its progress is persisted as
// "<kind>State" (DownloadState...): 0 open (Active), 1 done and not claimed (Complete),
// 2 claimed (Claimed); any other stored value leaves the row as laid out.
//
// Download completes once the device reports the partner game installed; the others complete
// at a check at least `timeComplete` seconds after that install was first seen. A Complete
// row's button claims its reward; an Active row's button opens the partner game's install
// address. The button's listeners are rebuilt at every state change.

#include "core/Savable.h"
#include "core/StateQuest.h"
#include "economy/ResourceType.h"
#include "platform/content/EnumNames.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vm {

class Button;
class GameObject;
class Image;
class Text;

enum class OrviaQuestType : int32_t {
    Download = 0,
    FnishTutorial = 1,
    UnlockSelvine = 2,
    Reacj10LVl = 3
};
VM_ENUM_NAMES(OrviaQuestType, Download, FnishTutorial, UnlockSelvine, Reacj10LVl);

struct OrviaReward {
    ResourceType type;
    float amount;
};
// Download 1500 Gold, FnishTutorial 10 Gem, UnlockSelvine 100 Scroll, Reacj10LVl 50 Gem.
[[nodiscard]] OrviaReward RewardOf(OrviaQuestType type);

class OrviaQuest : public Component {
  public:
    // Raised after any partner quest was claimed.
    static inline Event<> OnClaim;

    OrviaQuestType orviaQuestType = OrviaQuestType::Download;
    StateQuest questState = StateQuest::Active;
    // Seconds after the install was first seen (not used by Download).
    int32_t timeComplete = 0;

    Ref<Button> btnGo;
    Ref<Image> btnImage;  // the button's picture: completeSprite or noCompleteSprite
    Ref<Text> txtOnBtn;
    Ref<GameObject> panelClaimad;
    std::string completeSprite = "ButtonGreen";
    std::string noCompleteSprite = "ButtonBlue";

    void Init();
    void UpdateStat();
    void ChangeLocalization();
    // `ostTime`: seconds since the install was first seen.
    void CheckComplete(int64_t ostTime);
    void Complete();
    void Claim();
    void OpenLink();

    // Bound by Init.
    std::unique_ptr<SavableInt> state;

  private:
    void ClaimReward();
    SubscriptionSet subscriptions_;
};

}  // namespace vm
