#pragma once
// LanguagePanel: the settings' drop-down of the five languages. Its main button shows the
// stored language's name and opens or closes the list; a LanguageItemBtn of the list closes it
// and switches the language.

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/localization/LanguageGame.h"

namespace vm {

class Button;
class CanvasGroup;
class Text;

class LanguagePanel : public Component, public KeepLastInstance<LanguagePanel> {
  public:
    Ref<CanvasGroup> canvasGroup;  // the list
    Ref<Text> txtOnMainBtn;
    Ref<Button> btnMain;
    bool isShow = false;

    void Awake() override { RegisterInstance(this); }
    void Start() override { Init(); }
    void Init();
    virtual void ShowWindow();
    virtual void HideWindow();
    void ChangeLanguage(LanguageGame languageGame);

  private:
    void ShowStoredName();
};

class LanguageItemBtn : public Component {
  public:
    LanguageGame language = LanguageGame::English;
    Ref<Text> txtOnBtn;
    Ref<Button> btn;

    void Start() override;
};

}  // namespace vm
