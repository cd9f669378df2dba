// Physics step of the busiest level: 40 moving bodies, 60 triggers, 200 static colliders; and
// beside it raw Box2D stepping the same bodies (sensors reporting through its own contact
// listener), for the ratio.
#include "platform/engine/Engine.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

namespace vm {
namespace {

class Counter : public Component {
  public:
    int events = 0;
    void OnTriggerEnter(Collider&) override { ++events; }
    void OnTriggerExit(Collider&) override { ++events; }
};

void BM_PhysicsStepBusiestLevel(benchmark::State& state) {
    Engine engine;
    auto& physics = engine.AddSystem<PhysicsWorld>();
    Scene& scene = engine.scene();
    // 200 wall pieces around a 60 x 60 area, in rows.
    for (int i = 0; i < 200; ++i) {
        auto* wall = scene.CreateObject("wall");
        wall->SetPosition(Vec3(float(i % 20) * 3.0f, 0, float(i / 20) * 6.0f));
        wall->AddComponent<BoxCollider>().size = Vec3(2.5f, 2, 0.2f);
    }
    // 60 trigger volumes: rooms, traps, pickups.
    Counter* counter = nullptr;
    for (int i = 0; i < 60; ++i) {
        auto* t = scene.CreateObject("trigger");
        t->SetPosition(Vec3(float(i % 10) * 6.0f + 1.5f, 0, float(i / 10) * 10.0f + 3.0f));
        auto& box = t->AddComponent<BoxCollider>();
        box.size = Vec3(i < 10 ? 8.0f : 1.5f, 2, i < 10 ? 8.0f : 1.5f);
        box.isTrigger = true;
        counter = &t->AddComponent<Counter>();
    }
    // 40 movers: enemies, projectiles, trap parts, and the hero.
    std::vector<GameObject*> movers;
    for (int i = 0; i < 40; ++i) {
        auto* m = scene.CreateObject("mover");
        m->SetLayer(i == 0 ? 3 : 8);
        if (i == 0) {
            m->AddComponent<CharacterController>().radius = 0.4f;
        } else {
            m->AddComponent<Rigidbody>().isKinematic = true;
            auto& c = m->AddComponent<CapsuleCollider>();
            c.radius = 0.4f;
            c.isTrigger = i % 4 == 0;  // arrows
        }
        movers.push_back(m);
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.02f;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const float a = t * 0.5f + float(i);
            movers[i]->SetPosition(Vec3(30 + 25 * std::cos(a), 0, 30 + 25 * std::sin(a * 0.7f)));
        }
        physics.OnPhysicsStep(0.02f);
    }
    state.counters["contacts"] = double(physics.ContactCount());
    state.counters["events"] = double(counter->events);
}
BENCHMARK(BM_PhysicsStepBusiestLevel)->Repetitions(5)->ReportAggregatesOnly(true);

// The same walls, volumes and movers as bodies of a bare b2World: the movers kinematic, moved
// by SetTransform, and every step a full Step with a contact listener. Box2D makes no contacts
// between kinematic and static bodies, so it reports none of the triggers our step finds (its
// events stay 0): the ratio is what the trigger search and the syncing cost on top of it.
void BM_RawBox2dStepSameBodies(benchmark::State& state) {
    struct Events final : b2ContactListener {
        int count = 0;
        void BeginContact(b2Contact*) override { ++count; }
        void EndContact(b2Contact*) override { ++count; }
    } events;
    b2World world(b2Vec2(0.0f, 0.0f));
    world.SetContactListener(&events);
    auto box = [&](float x, float z, float hx, float hz, bool sensor) {
        b2BodyDef def;
        def.position.Set(x, z);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(hx, hz);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = sensor;
        body->CreateFixture(&fixture);
    };
    for (int i = 0; i < 200; ++i)
        box(float(i % 20) * 3.0f, float(i / 20) * 6.0f, 1.25f, 0.1f, false);
    for (int i = 0; i < 60; ++i) {
        const float half = i < 10 ? 4.0f : 0.75f;
        box(float(i % 10) * 6.0f + 1.5f, float(i / 10) * 10.0f + 3.0f, half, half, true);
    }
    std::vector<b2Body*> movers;
    for (int i = 0; i < 40; ++i) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        b2Body* body = world.CreateBody(&def);
        b2CircleShape shape;
        shape.m_radius = 0.4f;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = i % 4 == 0 && i > 0;
        body->CreateFixture(&fixture);
        movers.push_back(body);
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.02f;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const float a = t * 0.5f + float(i);
            movers[i]->SetTransform(b2Vec2(30 + 25 * std::cos(a), 30 + 25 * std::sin(a * 0.7f)),
                                    0.0f);
        }
        world.Step(0.02f, 8, 3);
    }
    state.counters["events"] = double(events.count);
}
BENCHMARK(BM_RawBox2dStepSameBodies)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RaycastAmongWalls(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    for (int i = 0; i < 200; ++i) {
        auto* wall = engine.scene().CreateObject("wall");
        wall->SetPosition(Vec3(float(i % 20) * 3.0f, 0, float(i / 20) * 6.0f));
        wall->AddComponent<BoxCollider>().size = Vec3(2.5f, 2, 0.2f);
    }
    RaycastHit hit;
    int hits = 0;
    for (auto _ : state) {
        hits += Physics::Raycast(Vec3(1, 0, 1), Vec3(0.3f, 0, 1), 20, 1, hit);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastAmongWalls);

}  // namespace
}  // namespace vm
