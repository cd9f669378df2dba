/*
 * Builds two sandbox scenes from hand-placed ModelLibrary models: an animated show and a still
 * grid of rooms, both laid out by Room(). RenderTestScene's constructor places everything and then
 * calls Update(0). Update() derives poses, spins and bobbing from the running time_. Collect()
 * reads the same time_ and the current positions to emit particles, lines and bars, so within a
 * frame it belongs after Update(). Objects are held as Ref and fetched again at each use, and one
 * that comes back null is skipped. BuildBusyLevel() places its contents by index arithmetic, so
 * the same spec gives the same layout.
 */
#include "root/TestScene.h"

#include "art/ModelLibrary.h"
#include "art/Palette.h"
#include "platform/engine/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPose.h"

#include <cmath>

namespace vm {
namespace {

namespace pal = palette;

constexpr float kTile = 2.0f;

// Does nothing when the part or its MeshRenderer is absent; `model` itself is used unchecked and
// must not be null.
void Tint(GameObject* model, const char* part, const Vec4& colour) {
    if (GameObject* o = model->Find(part))
        if (auto* r = o->GetComponent<MeshRenderer>()) r->colour = colour;
}

// A room of w x d tiles centred on `centre`; walls on the sides listed (north = +Z), with a
// gate in the middle of the north wall when asked.
void Room(Scene& scene, const Vec3& centre, int w, int d, bool north, bool east, bool west,
          bool south, bool gate) {
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < d; ++j) {
            // Subtracting half of (count - 1) centres the grid: with w = 7 the x offsets run from
            // -6 to 6, with w = 4 from -3 to 3.
            const Vec3 p = centre + Vec3((float(i) - float(w - 1) * 0.5f) * kTile, 0.0f,
                                         (float(j) - float(d - 1) * 0.5f) * kTile);
            GameObject* tile = ModelLibrary::Build(scene, "FloorTile", p);
            if ((i + j) % 2) Tint(tile, "Slab", pal::kFloorAlt);
        }
    const float halfW = float(w) * kTile * 0.5f, halfD = float(d) * kTile * 0.5f;
    auto wallRow = [&](bool enabled, int count, auto place) {
        if (!enabled) return;
        for (int i = 0; i < count; ++i) place(float(i) - float(count - 1) * 0.5f, i);
    };
    wallRow(north, w, [&](float k, int i) {
        // For an odd w this is the piece with k = 0. An even w has no middle piece, so the gate
        // lands half a tile towards +X.
        if (gate && i == w / 2) {
            ModelLibrary::Build(scene, "GateLeaf", centre + Vec3(k * kTile - 1.0f, 0, halfD), 0.0f);
            ModelLibrary::Build(scene, "GateLeaf", centre + Vec3(k * kTile + 1.0f, 0, halfD),
                                180.0f);
            return;
        }
        ModelLibrary::Build(scene, "Wall", centre + Vec3(k * kTile, 0, halfD + 0.25f));
    });
    wallRow(south, w, [&](float k, int) {
        ModelLibrary::Build(scene, "Wall", centre + Vec3(k * kTile, 0, -halfD - 0.25f), 180.0f);
    });
    wallRow(east, d, [&](float k, int) {
        ModelLibrary::Build(scene, "Wall", centre + Vec3(halfW + 0.25f, 0, k * kTile), 90.0f);
    });
    wallRow(west, d, [&](float k, int) {
        ModelLibrary::Build(scene, "Wall", centre + Vec3(-halfW - 0.25f, 0, k * kTile), -90.0f);
    });
}

void Bar(EffectsFrame& frame, const RenderCamera& camera, const Vec3& anchor, float fill,
         const Vec4& colour) {
    // The view matrix is indexed column first, so its rows hold the camera's world-space axes: row
    // 0 is right, and row 2 points backwards, hence the minus signs.
    const Vec3 right{camera.view[0][0], camera.view[1][0], camera.view[2][0]};
    const Vec3 forward{-camera.view[0][2], -camera.view[1][2], -camera.view[2][2]};
    const float width = 0.9f, height = 0.13f;
    // The frame sits a hair behind the fill, towards the camera's far side.
    frame.particles.Add(anchor + forward * 0.01f, {width + 0.06f, height + 0.06f},
                        pal::Hex(0x1A1416, 0.85f));
    fill = std::clamp(fill, 0.0f, 1.0f);
    // A particle is placed by its centre, so the centre moves with the fill to keep the left end
    // still: a fill of 0.55 is 0.495 wide and centred 0.2475 from that end.
    const Vec3 left = anchor - right * (width * 0.5f);
    frame.particles.Add(left + right * (width * fill * 0.5f), {width * fill, height}, colour);
}

}  // namespace

RenderTestScene::RenderTestScene(Scene& scene) {
    Room(scene, {0, 0, 0}, 7, 5, true, true, true, false, true);
    // A glimpse of the next room through the gate.
    Room(scene, {0, 0, 10.5f}, 3, 4, false, true, true, false, false);

    hero_ = ModelLibrary::Build(scene, "Hero", {-0.6f, 0, -1.6f}, 20.0f);
    auto enemy = [&](const char* name, const Vec3& p, float yaw, float bar, float health) {
        GameObject* o = ModelLibrary::Build(scene, name, p, yaw);
        // The phase uses the count before this insertion: 0, 0.37, 0.74, 1.11, 1.48. It keeps the
        // enemies from moving in step.
        enemies_.push_back({o, health, bar, float(enemies_.size()) * 0.37f});
        return o;
    };
    enemy("EnemyMelee", {0.4f, 0, 0.2f}, 200.0f, 1.6f, 0.55f);
    enemy("EnemyMelee", {-3.6f, 0, 1.6f}, 150.0f, 1.6f, 1.0f);
    archer_ = enemy("EnemyArcher", {4.2f, 0, 2.4f}, 230.0f, 1.8f, 0.8f);
    GameObject* shaman = enemy("EnemyShaman", {-1.8f, 0, 3.0f}, 170.0f, 1.8f, 0.35f);
    shamanOrb_ = shaman->Find("Rig/WeaponArm/Hand/Staff/Orb");
    enemy("OrcBoss", {2.2f, 0, 3.0f}, 200.0f, 3.4f, 0.9f);
    // Built without enemy() to stay out of enemies_: otherwise Update() would overwrite the Death
    // pose and Collect() would draw a bar over it.
    GameObject* fallen = ModelLibrary::Build(scene, "EnemyMelee", {3.4f, 0, -0.8f}, 120.0f);
    fallen->GetComponent<ModelPose>()->Set("Death", 1.0f);

    for (int i = 0; i < 6; ++i) {
        const float a = float(i) * 1.05f;
        spinners_.push_back(ModelLibrary::Build(
            scene, "Coin", {-4.0f + 0.7f * std::cos(a), 0, -2.6f + 0.6f * std::sin(a)},
            30.0f * float(i)));
    }
    spinners_.push_back(ModelLibrary::Build(scene, "Gem", {1.6f, 0, -2.9f}));
    spinners_.push_back(ModelLibrary::Build(scene, "Scroll", {2.6f, 0, -3.2f}, 40.0f));
    spinners_.push_back(ModelLibrary::Build(scene, "Key", {-2.4f, 0, -3.4f}));
    ModelLibrary::Build(scene, "Chest", {-5.3f, 0, 3.4f}, 150.0f);
    GameObject* spare = ModelLibrary::Build(scene, "Spear", {-6.3f, 0.0f, -1.0f});
    spare->SetLocalEulerAngles({0, 0, -20});
    ModelLibrary::Build(scene, "Spikes", {5.4f, 0, -3.3f});
    saw_ = ModelLibrary::Build(scene, "Saw", {0.0f, 0, 9.6f});
    ModelLibrary::Build(scene, "Hammer", {0.0f, 0, 11.5f});
    fountain_ = ModelLibrary::Build(scene, "Fountain", {5.5f, 0, 0.9f});

    camera_.target = {0.0f, 0.0f, 0.2f};
    camera_.distance = 14.5f;
    camera_.pitch = 52.0f;
    camera_.fieldOfView = 45.0f;
    // Has to come last, since it poses the objects built above; it gives the scene a complete
    // first pose before any time has passed.
    Update(0.0f);
}

void RenderTestScene::Update(float dt, const Vec2& move) {
    time_ += dt;
    if (GameObject* hero = hero_.Get()) {
        auto* pose = hero->GetComponent<ModelPose>();
        // The threshold ignores slight input and also keeps LookRotation from being given a zero
        // direction.
        if (glm::length(move) > 0.05f) {
            const Vec3 step{move.x, 0.0f, move.y};
            hero->SetPosition(hero->position() + step * (4.0f * dt));
            hero->SetRotation(LookRotation(step));
            pose->Set("Move", std::fmod(time_ * 1.6f, 1.0f));
        } else {
            pose->Set("Attack", std::fmod(time_ * 0.9f + 0.42f, 1.0f));
        }
    }
    for (Actor& a : enemies_)
        if (GameObject* o = a.object.Get()) {
            const float t = time_ * 0.7f + a.phase;
            // Each enemy alternates a short idle with an attack, so the screenshot shows both.
            const float cycle = std::fmod(t, 2.0f);
            // A full cycle takes about 2.9 seconds, half for each pose. At time 0 the enemy with
            // phase 0.37 attacks at 0.37, while the one with phase 1.11 idles at 0.11.
            o->GetComponent<ModelPose>()->Set(cycle < 1.0f ? "Attack" : "Idle",
                                              cycle < 1.0f ? cycle : cycle - 1.0f);
        }
    for (std::size_t i = 0; i < spinners_.size(); ++i)
        if (GameObject* o = spinners_[i].Get()) {
            o->SetLocalEulerAngles(
                {0.0f, std::fmod(time_ * 120.0f + float(i) * 40.0f, 360.0f), 0.0f});
            if (GameObject* body = o->child(0))
                body->SetLocalPosition(
                    {0.0f, 0.45f + 0.06f * std::sin(time_ * 3.0f + float(i)), 0.0f});
        }
    if (GameObject* saw = saw_.Get())
        if (GameObject* blade = saw->Find("Blade")) {
            blade->SetLocalEulerAngles({0, 0, std::fmod(-time_ * 360.0f, 360.0f)});
            blade->SetLocalPosition({0.8f * std::sin(time_ * 1.5f), 0.45f, 0});
        }
}

void RenderTestScene::Collect(EffectsFrame& frame, const RenderCamera& camera) {
    // Healing sparkles rising from the fountain.
    if (GameObject* f = fountain_.Get()) {
        for (int i = 0; i < 18; ++i) {
            // No particle is stored: k, the share of its life that sparkle i has spent, comes from
            // time_ and wraps every 2 seconds. It starts 0.6 up at size 0.2 and nears 2.2 small
            // and almost transparent, which hides the jump back.
            const float k = std::fmod(time_ * 0.5f + float(i) * 0.137f, 1.0f);
            const float a = float(i) * 2.4f;
            const Vec3 p =
                f->position() + Vec3(0.55f * std::cos(a), 0.6f + 1.6f * k, 0.55f * std::sin(a));
            const float size = 0.16f * (1.0f - k) + 0.04f;
            frame.particles.Add(p, {size, size}, Vec4(Vec3(pal::kHeal), 0.9f * (1.0f - k)));
        }
    }
    // A flicker of magic around the shaman's orb.
    if (GameObject* orb = shamanOrb_.Get()) {
        for (int i = 0; i < 8; ++i) {
            const float a = time_ * 3.0f + float(i) * 0.785f;
            const Vec3 p = orb->position() + Vec3(0.22f * std::cos(a), 0.08f * std::sin(a * 2.0f),
                                                  0.22f * std::sin(a));
            frame.particles.Add(p, {0.09f, 0.09f}, Vec4(Vec3(pal::kMagic), 0.8f));
        }
    }
    // The archer's aim line at the hero.
    if (GameObject* archer = archer_.Get())
        if (GameObject* hero = hero_.Get())
            frame.lines.Add(archer->position() + Vec3(0, 0.9f, 0),
                            hero->position() + Vec3(0, 0.8f, 0), Vec4(Vec3(pal::kDanger), 0.55f),
                            0.05f);
    // Hit-point bars over heads (a stand-in for the world-space canvases).
    for (const Actor& a : enemies_)
        if (GameObject* o = a.object.Get())
            Bar(frame, camera, o->position() + Vec3(0, a.barHeight, 0), a.health, pal::kDanger);
    if (GameObject* hero = hero_.Get())
        Bar(frame, camera, hero->position() + Vec3(0, 2.0f, 0), 0.8f, pal::kHeal);
}

FixedCamera BuildBusyLevel(Scene& scene, const BusyLevelSpec& spec) {
    // Rooms of 3 x 3 tiles in a grid with five columns, walled on every side but the south.
    const int columns = 5;
    // 7 units: 6 of floor and a gap of 1 for the walls between rooms. Room 7 falls in column 2,
    // row 1, at (14, 0, 7).
    const float pitch = 3.0f * kTile + 1.0f;
    std::vector<Vec3> centres;
    for (int r = 0; r < spec.rooms; ++r) {
        const Vec3 c{float(r % columns) * pitch, 0.0f, float(r / columns) * pitch};
        centres.push_back(c);
        Room(scene, c, 3, 3, true, true, true, false, r % 3 == 0);
    }
    static const char* kEnemies[] = {"EnemyMelee", "EnemyArcher", "EnemyShaman", "EnemyMelee"};
    static const char* kPickups[] = {"Coin", "Coin", "Coin", "Gem", "Scroll", "Key"};
    // The empty check guards the modulo below when there are no rooms. Characters go round the
    // rooms in turn: with 30 rooms, number 31 is back in room 1.
    for (int i = 0; i < spec.characters && !centres.empty(); ++i) {
        const Vec3 c = centres[std::size_t(i) % centres.size()];
        // Index 0 is the hero and each later multiple of 13 a boss, so 40 characters include
        // bosses at 13, 26 and 39.
        const char* name = i == 0 ? "Hero" : (i % 13 == 0 ? "OrcBoss" : kEnemies[i % 4]);
        GameObject* o =
            ModelLibrary::Build(scene, name, c + Vec3(float(i % 3) - 1.0f, 0, 1.2f), 180.0f);
        o->GetComponent<ModelPose>()->Set(i % 2 ? "Attack" : "Move", float(i % 10) * 0.1f);
    }
    for (int i = 0; i < spec.pickups && !centres.empty(); ++i) {
        const Vec3 c = centres[std::size_t(i) % centres.size()];
        ModelLibrary::Build(scene, kPickups[i % 6], c + Vec3(float(i % 4) - 1.5f, 0, -1.5f));
    }
    // Steps through the same multiples of 3 that got a gate above: Spikes in rooms 0, 6 and 12, a
    // Chest in 3, 9 and 15.
    for (std::size_t r = 0; r < centres.size(); r += 3) {
        ModelLibrary::Build(scene, r % 2 ? "Chest" : "Spikes", centres[r] + Vec3(2.0f, 0, 2.0f));
    }
    FixedCamera camera;
    // Rounds up: 30 rooms make 6 rows, 31 make 7. The target is the middle of the grid, (14, 0,
    // 17.5) for 30 rooms.
    const int rows = (spec.rooms + columns - 1) / columns;
    camera.target = {float(columns - 1) * pitch * 0.5f, 0.0f, float(rows - 1) * pitch * 0.5f};
    camera.distance = 60.0f;
    camera.pitch = 60.0f;
    return camera;
}

}  // namespace vm
