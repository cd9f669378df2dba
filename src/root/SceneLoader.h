#pragma once
// The start scene: what shows before the main scene exists. It holds the consent window, a
// loading screen with its bar and the start camera object; the main scene is built behind it.
//
// SceneLoader, when it first becomes active (Init): without "AgreePolicy" the consent window
// shows and nothing loads until the player agrees (the window calls LoadGame); with it the load
// starts 1 s of real time later.
//
// LoadGame builds the main scene in stages, one a frame, each stage's new root objects held
// inactive, with the bar at the built share of 0.9; then every stage is activated at once in
// creation order, so every Awake of the main scene runs before any of its Start hooks, as if it
// had been built in one go. The bar then runs 0.9 to 1 over 1.5 s, the loading screen hides and
// the start camera object is destroyed. LoadGame is idempotent: a second call does nothing.

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace vm {

class GameObject;
class PrivacyPolicyWindow;
class Slider;
struct GameConfigAssets;

// LoadScreenWindow: the start scene's loading screen (not a window of the window manager).
class LoadScreenWindow : public Component {
  public:
    Ref<Slider> progressBar;
    void RefreshValue(float progress);
    float Value() const;
};

class SceneLoader : public Component, public KeepLastInstance<SceneLoader> {
  public:
    static constexpr float kBuiltShare = 0.9f;
    static constexpr float kFinishSeconds = 1.5f;

    using Stage = std::function<void()>;

    Ref<GameObject> cameraUI;
    Ref<PrivacyPolicyWindow> privacyPolicyWindow;
    Ref<LoadScreenWindow> loadLevelWindow;
    // The main scene's build, in stages (MainSceneStages).
    std::vector<Stage> mainScene;

    void Awake() override { RegisterInstance(this); }
    void Start() override { Init(); }
    void Update() override;

    void Init();
    void LoadGame();

    bool IsLoading() const { return loading_; }
    // Every stage is built and active.
    bool IsDone() const { return done_; }

  private:
    void BuildNextStage();
    void ActivateMainScene();

    bool loading_ = false;
    bool done_ = false;
    std::size_t nextStage_ = 0;
    std::vector<Ref<GameObject>> held_;  // the main scene's roots, inactive until the end
};

// Builds the start scene: the loader (with the main scene's stages), its loading screen, the
// consent window and the start camera object.
SceneLoader& BuildStartScene(Scene& scene, const GameConfigAssets& assets);

}  // namespace vm
