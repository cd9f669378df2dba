#pragma once
// A small world for the physics tests: an engine with one step per frame and helpers that
// place colliders.

#include "platform/engine/Engine.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm::test {

// Records the trigger events its object receives as "enter:<name>@<layer>".
class TriggerLog : public Component {
  public:
    std::vector<std::string> events;
    void OnTriggerEnter(Collider& other) override { Record("enter", other); }
    void OnTriggerExit(Collider& other) override { Record("exit", other); }
    void Clear() { events.clear(); }

  private:
    void Record(const char* what, Collider& other) {
        events.push_back(std::string(what) + ":" + other.gameObject().name() + "@" +
                         std::to_string(other.gameObject().layer()));
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    // A step that a float frame time matches exactly, so every frame runs exactly one step.
    static constexpr double kStep = 1.0 / 64.0;
    static EngineOptions Options() {
        EngineOptions o;
        o.fixedStep = kStep;
        return o;
    }
    Engine engine{Options()};
    PhysicsWorld& physics = engine.AddSystem<PhysicsWorld>();
    Scene& scene = engine.scene();

    // One frame of exactly one physics step.
    void Step(int steps = 1) { engine.RunFrames(steps, kStep); }

    GameObject* Box(const std::string& name, Vec3 at, Vec3 size, bool trigger, int layer = 0) {
        auto* o = scene.CreateObject(name);
        o->SetPosition(at);
        o->SetLayer(layer);
        auto& box = o->AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        o->AddComponent<TriggerLog>();
        return o;
    }
    GameObject* Trigger(const std::string& name, Vec3 at, float half = 1.0f, int layer = 0) {
        return Box(name, at, Vec3(half * 2, 2, half * 2), true, layer);
    }
    GameObject* Wall(Vec3 at, Vec3 size) { return Box("wall", at, size, false, 0); }
    // The hero: a character controller on layer 3.
    GameObject* Hero(Vec3 at, float radius = 0.3f) {
        auto* o = scene.CreateObject("hero");
        o->SetPosition(at);
        o->SetLayer(3);
        o->AddComponent<CharacterController>().radius = radius;
        o->AddComponent<TriggerLog>();
        return o;
    }
    static std::vector<std::string>& Log(GameObject* o) {
        return o->GetComponent<TriggerLog>()->events;
    }
    static std::vector<std::string> Take(GameObject* o) {
        auto out = Log(o);
        Log(o).clear();
        return out;
    }
};

using Events = std::vector<std::string>;

}  // namespace vm::test
