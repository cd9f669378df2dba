/*
 * Creates the run's root on demand behind one static reference and counts a root that is already
 * being destroyed as missing, so Root() can start a fresh one in the same frame as End().
 */
#include "core/RunScope.h"

#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace vm {
namespace {
Ref<GameObject>& RootRef() {
    static Ref<GameObject> root;
    return root;
}
}  // namespace

GameObject* RunScope::Root() {
    GameObject* root = RootRef().Get();
    if (root && !root->IsDestroying()) return root;
    root = CurrentScene().CreateObject("Run");
    RootRef() = root;
    return root;
}

TweenTarget RunScope::Owner() {
    return TweenTarget(Root());
}

bool RunScope::IsOpen() {
    GameObject* root = RootRef().Get();
    return root && !root->IsDestroying();
}

void RunScope::End() {
    GameObject* root = RootRef().Get();
    // Cleared before the teardown below, so from here on Root() makes a new object.
    RootRef().Reset();
    if (!root || root->IsDestroying()) return;
    Tween::KillTweensOf(root);
    root->scene().Destroy(root);
}

}  // namespace vm
