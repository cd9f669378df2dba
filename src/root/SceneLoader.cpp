/*
 * Runs the load as a small state machine over loading_, done_ and nextStage_. LoadGame builds the
 * first stage at once, Update builds one more per frame, and the call that finds no stage left
 * activates everything held. The screen objects are looked up through Ref at each use, so the load
 * goes on even if one of them is missing.
 */
#include "root/SceneLoader.h"

#include "platform/engine/Scene.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "root/Game.h"
#include "ui/PrivacyPolicyWindow.h"

#include <algorithm>
#include <set>

namespace vm {

void LoadScreenWindow::RefreshValue(float progress) {
    if (Slider* bar = progressBar.Get()) bar->SetValueWithoutNotify(progress);
}

float LoadScreenWindow::Value() const {
    const Slider* bar = progressBar.Get();
    return bar ? bar->value() : 0.0f;
}

void SceneLoader::Init() {
    if (!Store::Get().HasKey(PrivacyPolicyWindow::kAgreeKey)) {
        if (PrivacyPolicyWindow* consent = privacyPolicyWindow.Get()) consent->ShowWindow();
        return;
    }
    Tween::DelayedCall(1.0f, [this] { LoadGame(); }).SetTimeBase(TimeBase::Real).SetOwner(this);
}

void SceneLoader::LoadGame() {
    if (loading_) return;
    loading_ = true;
    if (LoadScreenWindow* screen = loadLevelWindow.Get()) {
        screen->gameObject().SetActive(true);
        screen->RefreshValue(0.0f);
    }
    BuildNextStage();
}

void SceneLoader::Update() {
    if (loading_ && !done_) BuildNextStage();
}

void SceneLoader::BuildNextStage() {
    if (nextStage_ >= mainScene.size()) {
        ActivateMainScene();
        return;
    }
    Scene& s = scene();
    // A snapshot taken before the stage tells its new roots from those already there, so the start
    // scene itself is never switched off.
    const std::vector<GameObject*> before = s.RootObjects();
    const std::set<GameObject*> existing(before.begin(), before.end());
    mainScene[nextStage_++]();
    // Held inactive until every stage is built: their Start hooks wait, their Awake has run.
    for (GameObject* root : s.RootObjects()) {
        // A root the stage left inactive is not held, so the final activation does not turn it on
        // by mistake.
        if (existing.count(root) || !root->activeSelf()) continue;
        root->SetActive(false);
        held_.emplace_back(root);
    }
    // With five stages, the second one brings the bar to 0.9 * 2 / 5 = 0.36.
    if (LoadScreenWindow* screen = loadLevelWindow.Get())
        screen->RefreshValue(kBuiltShare * float(nextStage_) /
                             float(std::max<std::size_t>(1, mainScene.size())));
}

void SceneLoader::ActivateMainScene() {
    // Stops Update from building further. loading_ stays true, so a later LoadGame still returns
    // at once.
    done_ = true;
    for (const Ref<GameObject>& root : held_)
        if (GameObject* o = root.Get()) o->SetActive(true);
    held_.clear();
    Ref<LoadScreenWindow> screen = loadLevelWindow;
    Ref<GameObject> camera = cameraUI;
    Tween::Value(kBuiltShare, 1.0f, kFinishSeconds,
                 [screen](float v) {
                     if (LoadScreenWindow* s = screen.Get()) s->RefreshValue(v);
                 })
        .SetOwner(this)
        .OnComplete([screen, camera, this] {
            if (LoadScreenWindow* s = screen.Get()) s->gameObject().SetActive(false);
            if (GameObject* c = camera.Get()) scene().Destroy(c);
        });
}

}  // namespace vm
