#pragma once
// RunScope: the owner of everything one run starts. The dungeon's rooms, the projectiles and
// loose effects of the run, and the run's delayed calls all hang off one root object; the
// dungeon's destruction (ManagerDung::DestroyDung) ends the scope, so nothing a run started
// outlives it.
//
//   GameObject* arrow = scene.Instantiate(arrowTemplate, RunScope::Root());
//   Tween::DelayedCall(2.0f, [this] { OpenDefeat(); }).SetOwner(RunScope::Owner());
//
// Root() creates the root in the current engine's scene on first use; after End() the next
// Root() starts a fresh scope. Calls bound to the old Owner() never run once it ended.

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenTypes.h"

namespace vm {

class RunScope {
  public:
    // The run's root object (created on demand), a scene root named "Run".
    static GameObject* Root();
    // The owner to give run-bound delayed calls and value tweens (the root object).
    static TweenTarget Owner();
    // Whether a scope is open (its root exists and is not being destroyed).
    static bool IsOpen();
    // Ends the scope: destroys the root with everything under it at the end of this frame and
    // kills the tweens and delayed calls owned by it now.
    static void End();
};

}  // namespace vm
