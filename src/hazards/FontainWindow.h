#pragma once
// FontainWindow: the fountain's offer (WindowType FontainWindow = 17). The heal is free the
// first time ever ("FirstFontainHeal" absent), afterwards for a rewarded advertisement, and
// always for 2 gems (the gem button is interactive only with 2 gems in the wallet).

#include "core/SingleInstance.h"
#include "platform/engine/Ref.h"
#include "ui/Window.h"

#include <string>

namespace vm {

class Button;
class Fantain;

class FontainWindow : public Window, public KeepLastInstance<FontainWindow> {
  public:
    static constexpr const char* kFirstHealKey = "FirstFontainHeal";
    static constexpr float kGemPrice = 2.0f;

    Ref<Button> btnClose, btnWatchForHeal, btnBuyForHeal, btnFreeHeal;
    Ref<Fantain> currentFantain;

    void Awake() override;
    // Remembers the fountain; shows the free button or the advertisement one.
    void Init(Fantain* currentFantain);
    void ShowWindow() override;

    void OnClose();
    void OnWatch();
    void OnBuy();
    void OnFree();
    // The advertisement was watched (the rewarded event; the placement is unused).
    void Heal(const std::string& placement);
};

}  // namespace vm
