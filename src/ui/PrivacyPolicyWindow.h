#pragma once
// PrivacyPolicyWindow: the consent gate shown before the game first loads. Two required
// agreements (the privacy policy and the terms of use) and one optional (data transfer).
//   Accept      with both required on: the game loads, "AgreePolicy" = 1 is stored with the
//               data-transfer choice ("AgreeTransferData" 1 or 0), and the window hides;
//               without them the two required toggles pulse and nothing is stored
//   Accept all  everything agreed and stored at once; the buttons go deaf; the toggles switch
//               on at 0, 0.4 and 0.8 s and the game loads at 1.2 s
// The links open the privacy policy and the terms of use. The window does not know how the
// game loads: `loadGame` is handed in by the start scene.

#include "core/ConsentKeys.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "ui/Window.h"

#include <functional>
#include <string>

namespace vm {

class Button;
class Image;
class Toggle;

class PrivacyPolicyWindow : public Window {
  public:
    static constexpr const char* kAgreeKey = kAgreePolicyKey;
    static constexpr std::string_view kTransferKey = kAgreeTransferDataKey;

    Ref<Toggle> toggle_1, toggle_2, toggle_3;
    Ref<Button> btnAccept, btnAcceptAll, btnLink_PP, btnLink_TOU, btnLink_RM;
    std::string onSprite = "ButtonGreen", offSprite = "ButtonGray";
    std::function<void()> loadGame;

    void Start() override;
    void UpdateBtn();
    void OnAccept();
    void OnAcceptAll();
    // Opens the address of setting `name` ("privacyPolicy", "termsOfUse").
    static void OpenLink(const std::string& name);

  private:
    void StoreConsent(bool transfer);
    void LoadGame();

    TweenHandle tweenScale_1_, tweenScale_2_;
};

}  // namespace vm
