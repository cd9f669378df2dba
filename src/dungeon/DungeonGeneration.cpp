/*
 * Turns the manager's current level into a built and explored dungeon. BuildCurrent makes sure
 * both themed builders exist, picks one by level number, and hands it the seed and graph before
 * building. SetUpAfterBuild relies on that layout: it gathers the rooms, walks them from the spawn
 * room, then places the pickups. The results live in the manager behind m_, and InitRooms clears
 * the old rooms, path and enemies before filling them again.
 */
#include "dungeon/DungeonGeneration.h"

#include "core/RunScope.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/layout/DungeonBuilder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <map>

namespace vm {
namespace {

// Module sets and graphs are content: loaded once and shared by every manager.
std::shared_ptr<const ModuleSet> LoadedSet(const std::string& theme) {
    // A set that fails to load is not stored, so the next call tries again; a loaded one is shared
    // from then on.
    static std::map<std::string, std::shared_ptr<const ModuleSet>> cache;
    auto it = cache.find(theme);
    if (it != cache.end()) return it->second;
    auto set = ModuleSet::Load(theme);
    if (!set) {
        Log::Error("module set \"{}\" did not load:\n{}", theme, set.ErrorText());
        return nullptr;
    }
    return cache[theme] = std::make_shared<const ModuleSet>(std::move(set.value()));
}

const SnapFlowConfig* LoadedFlow() {
    static std::optional<SnapFlowConfig> flow;
    // Set before loading, so a failure is logged once and later calls just return null.
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto loaded = SnapFlowConfig::Load();
        if (loaded)
            flow = std::move(loaded.value());
        else
            Log::Error("module graphs did not load:\n{}", loaded.ErrorText());
    }
    return flow ? &*flow : nullptr;
}

// The walk's letters: S spawn, F finish, 2 simple, C corridor, T trap, B chest, E trap with
// enemies.
char RoomLetter(RoomType type) {
    switch (type) {
        case RoomType::SpawnRoom:
            return 'S';
        case RoomType::FinishRoom:
            return 'F';
        case RoomType::SimpleRoom:
            return '2';
        case RoomType::Corridor:
            return 'C';
        case RoomType::TrapRoom:
            return 'T';
        case RoomType::ChestRoom:
            return 'B';
        case RoomType::TrapWithEnemy:
            return 'E';
    }
    return '?';
}

}  // namespace

bool DungeonGeneration::IsGreenLevel(int lvl) {
    return (lvl >= 6 && lvl <= 10) || (lvl >= 16 && lvl <= 20) || (lvl >= 26 && lvl <= 30);
}

DungeonBuilder* DungeonGeneration::BuilderFor(int lvl) const {
    return IsGreenLevel(lvl) ? m_.greenDungeon.Get() : m_.redDungeon.Get();
}

bool DungeonGeneration::EnsureBuilders() {
    if (m_.greenDungeon && m_.redDungeon) return true;
    const SnapFlowConfig* flow = LoadedFlow();
    auto green = LoadedSet("green");
    auto red = LoadedSet("red");
    if (!flow || !green || !red) return false;
    // BuildCurrent looks its graph up in this copy held by the manager, not in the shared one.
    m_.snapFlowConfig = *flow;
    for (auto [ref, set, name] : {std::tuple{&m_.greenDungeon, green, "GreenDungeon"},
                                  std::tuple{&m_.redDungeon, red, "RedDungeon"}}) {
        // A builder that still exists is kept, so a missing one is recreated alone.
        if (*ref) continue;
        GameObject* o = m_.scene().CreateObject(name, &m_.gameObject());
        DungeonBuilder& b = o->AddComponent<DungeonBuilder>();
        b.moduleSet = set;
        *ref = &b;
    }
    return true;
}

bool DungeonGeneration::BuildCurrent() {
    if (!m_.currentDung) {
        Log::Error("GenerateDung: no current level");
        return false;
    }
    if (!EnsureBuilders()) return false;
    const int lvl = m_.currentDung->lvlnumber;
    DungeonBuilder* builder = BuilderFor(lvl);
    m_.dungeon = builder;
    builder->SetSeed(m_.currentDung->seed);
    m_.takedBonuses = 0;
    auto graph = m_.snapFlowConfig.GraphFor(lvl, m_.currentDung->numberSnap);
    if (!graph) {
        Log::Error("level {} has no module graph {}", lvl, m_.currentDung->numberSnap);
        return false;
    }
    builder->SetGraph(graph);
    return builder->Build();
}

void DungeonGeneration::SetUpAfterBuild() {
    InitRooms();
    if (m_.GetCurrentLvl() < 10)
        m_.SpawnBonusUnboarding();
    else
        m_.SpawnBonuses();
    m_.SpawnItem();
}

void DungeonGeneration::InitRooms() {
    m_.path.clear();
    m_.enemies.clear();
    m_.rooms.clear();
    DungeonBuilder* builder = m_.dungeon.Get();
    // Without a builder or a built root, the whole scene is searched for rooms instead.
    GameObject* root = builder ? builder->root.Get() : nullptr;
    const std::vector<RoomDung*> found = root ? root->GetComponentsInChildren<RoomDung>(true)
                                              : m_.scene().FindObjectsOfType<RoomDung>(true);
    // Separate passes on purpose: the list is complete before a room initialises, and all rooms
    // are initialised before one looks for its neighbours.
    for (RoomDung* r : found) m_.rooms.push_back(r);
    for (RoomDung* r : found) r->InitRoom();
    RoomDung* spawn = GetSpawnRoom();
    if (!spawn) {
        Log::Error("the dungeon has no spawn room");
        return;
    }
    m_.lastRoom = spawn;
    for (RoomDung* r : found) r->FindNeightbour();
    // FindFinish recognises the spawn room as the front of the path, so it has to go in first.
    m_.path.push_back(spawn);
    FindFinish(spawn);
}

RoomDung* DungeonGeneration::GetSpawnRoom() const {
    for (const Ref<RoomDung>& r : m_.rooms)
        if (r && r->roomType == RoomType::SpawnRoom) return r.Get();
    return nullptr;
}

// Walks depth first, with the path doubling as the visited list. Rooms are not taken off on the
// way back, so the path is the order of visiting, side rooms included, and not the shortest route.
// If spawn S leads to A, and A lists a dead end B before the finish F, the path becomes S, A, B,
// F.
void DungeonGeneration::FindFinish(RoomDung* room) {
    if (!room) return;
    // The spawn room is exempt from the dead-end test; with a single neighbour the walk would
    // otherwise stop at once.
    const bool isSpawn = !m_.path.empty() && m_.path.front() == room;
    for (std::size_t i = 0; i < room->neigbours.size(); ++i) {
        // A dead end explores nothing further.
        if (!isSpawn && room->neigbours.size() == 1) continue;
        RoomDung* n = room->neigbours[i].Get();
        if (!n || n == room) continue;
        if (std::any_of(m_.path.begin(), m_.path.end(),
                        [n](const Ref<RoomDung>& p) { return p == n; }))
            continue;
        if (n->roomType == RoomType::FinishRoom) {
            // The return ends this call alone; callers go on with their remaining neighbours. The
            // finish room's enemies are not collected.
            m_.path.push_back(n);
            return;
        }
        m_.path.push_back(n);
        InitEnemy(n);
        FindFinish(n);
    }
}

void DungeonGeneration::InitEnemy(RoomDung* room) {
    if (!room) return;
    for (const Ref<Enemy>& e : room->enemies) m_.enemies.push_back(e);
}

std::string DungeonGeneration::DescribePath() const {
    std::string letters;
    for (const Ref<RoomDung>& r : m_.path) letters += r ? RoomLetter(r->roomType) : '?';
    const DungeonBuilder* builder = m_.dungeon.Get();
    const int lvl = m_.GetCurrentLvl();
    return "level " + std::to_string(lvl) + " " + (IsGreenLevel(lvl) ? "green" : "red") +
           " graph \"" + (builder && builder->graph ? builder->graph->name : std::string("?")) +
           "\" seed " + std::to_string(m_.currentDung ? m_.currentDung->seed : 0) + ": path " +
           std::to_string(m_.path.size()) + " " + letters + ", rooms " +
           std::to_string(m_.rooms.size()) + ", enemies " + std::to_string(m_.enemies.size()) +
           ", bonuses " + std::to_string(m_.tempListBonus.size());
}

bool DungeonGeneration::DungeonExtent(Vec3& centre, float& size) const {
    bool any = false;
    Vec3 lo(0.0f), hi(0.0f);
    for (const Ref<RoomDung>& r : m_.rooms) {
        if (!r) continue;
        const Vec3 p = r->gameObject().position();
        // The first room sets both corners; starting from zero would stretch the box to the
        // origin.
        lo = any ? glm::min(lo, p) : p;
        hi = any ? glm::max(hi, p) : p;
        any = true;
    }
    if (!any) return false;
    centre = (lo + hi) * 0.5f;
    // Positions are single points, so one cell is added: rooms spanning 40 in x and 20 in z give
    // 40 + kCellSize, and a lone room gives kCellSize.
    size = std::max(hi.x - lo.x, hi.z - lo.z) + kCellSize;
    return true;
}

}  // namespace vm
