// ManagerDung's dungeon side: the builders, the room graph and the walk.
#include "dungeon/ManagerDung.h"

#include "core/RunScope.h"
#include "dungeon/layout/DungeonBuilder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <map>

namespace vm {
namespace {

// Module sets and graphs are content: loaded once and shared by every manager.
std::shared_ptr<const ModuleSet> LoadedSet(const std::string& theme) {
    static std::map<std::string, std::shared_ptr<const ModuleSet>> cache;
    auto it = cache.find(theme);
    // Only successful loads enter the cache, so a theme that failed is loaded again on the next
    // call.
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
    // One attempt per process: after a failure, later calls return null without loading or logging
    // again. The returned pointer refers to the static object, so callers may keep it.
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

}  // namespace

bool ManagerDung::IsGreenLevel(int lvl) {
    // Themes alternate in blocks of five: 5 is red, 6 to 10 are green, 11 is red again. Numbers
    // outside the three ranges, 0 included, count as red.
    return (lvl >= 6 && lvl <= 10) || (lvl >= 16 && lvl <= 20) || (lvl >= 26 && lvl <= 30);
}

DungeonBuilder* ManagerDung::BuilderFor(int lvl) const {
    return IsGreenLevel(lvl) ? greenDungeon.Get() : redDungeon.Get();
}

bool ManagerDung::EnsureBuilders() {
    if (greenDungeon && redDungeon) return true;
    const SnapFlowConfig* flow = LoadedFlow();
    auto green = LoadedSet("green");
    auto red = LoadedSet("red");
    // Tested after all three loads, so one call logs each failure, and a failed load creates no
    // builder.
    if (!flow || !green || !red) return false;
    snapFlowConfig = *flow;
    for (auto [ref, set, name] : {std::tuple{&greenDungeon, green, "GreenDungeon"},
                                  std::tuple{&redDungeon, red, "RedDungeon"}}) {
        // Keeps a builder that already exists and makes just the missing one.
        if (*ref) continue;
        GameObject* o = scene().CreateObject(name, &gameObject());
        DungeonBuilder& b = o->AddComponent<DungeonBuilder>();
        b.moduleSet = set;
        *ref = &b;
    }
    return true;
}

// Picks the theme's builder, gives it the level's seed and graph, and builds. The seed and graph
// must be set before Build. `dungeon` and the taken-bonus count change before the graph lookup, so
// they are already updated when a missing graph returns false.
bool ManagerDung::BuildCurrent() {
    if (!currentDung) {
        Log::Error("GenerateDung: no current level");
        return false;
    }
    if (!EnsureBuilders()) return false;
    const int lvl = currentDung->lvlnumber;
    DungeonBuilder* builder = BuilderFor(lvl);
    dungeon = builder;
    builder->SetSeed(currentDung->seed);
    takedBonuses = 0;
    auto graph = snapFlowConfig.GraphFor(lvl, currentDung->numberSnap);
    if (!graph) {
        Log::Error("level {} has no module graph {}", lvl, currentDung->numberSnap);
        return false;
    }
    builder->SetGraph(graph);
    return builder->Build();
}

void ManagerDung::SetUpAfterBuild() {
    // The room graph comes first, since the pickups are placed in its rooms. Levels below 10 take
    // the fixed onboarding plan, 10 and above the drawn bonuses; both get the item.
    InitRooms();
    if (GetCurrentLvl() < 10)
        SpawnBonusUnboarding();
    else
        SpawnBonuses();
    SpawnItem();
}

void ManagerDung::InitRooms() {
    path.clear();
    enemies.clear();
    rooms.clear();
    DungeonBuilder* builder = dungeon.Get();
    GameObject* root = builder ? builder->root.Get() : nullptr;
    // Searching under the builder's root keeps to this dungeon's rooms; without a root the whole
    // scene is searched.
    const std::vector<RoomDung*> found = root ? root->GetComponentsInChildren<RoomDung>(true)
                                              : scene().FindObjectsOfType<RoomDung>(true);
    for (RoomDung* r : found) rooms.push_back(r);
    // A separate pass: every room has finished InitRoom before the first one looks for its
    // neighbours below.
    for (RoomDung* r : found) r->InitRoom();
    RoomDung* spawn = GetSpawnRoom();
    // On this exit `rooms` is filled, but `path` and `enemies` stay empty and lastRoom keeps its
    // earlier value.
    if (!spawn) {
        Log::Error("the dungeon has no spawn room");
        return;
    }
    lastRoom = spawn;
    for (RoomDung* r : found) r->FindNeightbour();
    // FindFinish recognises the spawn as the front of `path`, so it must be in there before the
    // walk starts.
    path.push_back(spawn);
    FindFinish(spawn);
}

RoomDung* ManagerDung::GetSpawnRoom() const {
    for (const Ref<RoomDung>& r : rooms)
        if (r && r->roomType == RoomType::SpawnRoom) return r.Get();
    return nullptr;
}

// Depth-first walk in which `path` doubles as the visited list, so loops in the graph end. If
// spawn S leads to C, and C links to S, A and finish F in that order, `path` becomes S, C, A, F
// and `enemies` takes those of C and A. Enemies of the spawn and finish rooms are not collected.
void ManagerDung::FindFinish(RoomDung* room) {
    if (!room) return;
    const bool isSpawn = !path.empty() && path.front() == room;
    for (std::size_t i = 0; i < room->neigbours.size(); ++i) {
        // A dead end explores nothing further.
        if (!isSpawn && room->neigbours.size() == 1) continue;
        RoomDung* n = room->neigbours[i].Get();
        if (!n || n == room) continue;
        if (std::any_of(path.begin(), path.end(), [n](const Ref<RoomDung>& p) { return p == n; }))
            continue;
        if (n->roomType == RoomType::FinishRoom) {
            path.push_back(n);
            // Ends this call only; callers go on with their remaining neighbours, so rooms can
            // follow the finish in `path`.
            return;
        }
        path.push_back(n);
        InitEnemy(n);
        FindFinish(n);
    }
}

void ManagerDung::InitEnemy(RoomDung* room) {
    if (!room) return;
    for (const Ref<Enemy>& e : room->enemies) enemies.push_back(e);
}

std::string ManagerDung::DescribePath() const {
    std::string letters;
    // The letters are indexed by the enum's value, so their order must follow RoomType; a room
    // that is gone prints as a question mark.
    for (const Ref<RoomDung>& r : path) letters += r ? "SF2CTBE"[int(r->roomType)] : '?';
    const DungeonBuilder* builder = dungeon.Get();
    const int lvl = GetCurrentLvl();
    return "level " + std::to_string(lvl) + " " + (IsGreenLevel(lvl) ? "green" : "red") +
           " graph \"" + (builder && builder->graph ? builder->graph->name : std::string("?")) +
           "\" seed " + std::to_string(currentDung ? currentDung->seed : 0) + ": path " +
           std::to_string(path.size()) + " " + letters + ", rooms " + std::to_string(rooms.size()) +
           ", enemies " + std::to_string(enemies.size()) + ", bonuses " +
           std::to_string(tempListBonus.size());
}

bool ManagerDung::DungeonExtent(Vec3& centre, float& size) const {
    bool any = false;
    Vec3 lo(0.0f), hi(0.0f);
    for (const Ref<RoomDung>& r : rooms) {
        if (!r) continue;
        const Vec3 p = r->gameObject().position();
        // The first room seeds both corners. Starting from the zero vectors would pull the origin
        // into the bounds: rooms at x 100 to 140 would span 140 instead of 40.
        lo = any ? glm::min(lo, p) : p;
        hi = any ? glm::max(hi, p) : p;
        any = true;
    }
    if (!any) return false;
    centre = (lo + hi) * 0.5f;
    // Positions alone ignore the rooms' own size, and a single room would measure 0, hence the
    // extra cell.
    size = std::max(hi.x - lo.x, hi.z - lo.z) + kCellSize;
    return true;
}

void ManagerDung::Test() {
    DestroyDung();
    ++testCount;
    if (dungs.empty()) return;
    currentDung = dungs[std::size_t(std::clamp(testCount, 1, int(dungs.size())) - 1)];
    BuildCurrent();
}

void ManagerDung::GenerateTestDunge(int step) {
    testCount += step;
    DungeonBuilder* builder = dungeon.Get();
    // `testCount` has already moved by `step` here, even when no level has chosen a builder yet.
    if (!builder) return;
    builder->SetSeed(testCount);
    builder->Build();
}

}  // namespace vm
