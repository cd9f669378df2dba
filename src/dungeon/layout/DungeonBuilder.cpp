/*
 * Turns a planned layout into scene objects and a navigation mesh. Build removes the previous
 * level, plans the rooms, then makes an object per placed room with its walls, doors and parts,
 * using RoomMaker for boxes and colliders. Meanwhile the two doors of a link are noted in arrays
 * indexed by link; a later pass pairs them and hangs a shared gate on the parent's door.
 * BuildNavMesh works from the plan alone and returns its gate numbers in the same link order,
 * which is how a gate object learns its navigation gate.
 */
#include "dungeon/layout/DungeonBuilder.h"

#include "art/ModelLibrary.h"
#include "art/Palette.h"
#include "core/PhysicsLayers.h"
#include "core/RunScope.h"
#include "dungeon/Door.h"
#include "dungeon/DoorWithKey.h"
#include "dungeon/FinishRoom.h"
#include "dungeon/Gate.h"
#include "dungeon/Key.h"
#include "dungeon/RoomDung.h"
#include "dungeon/SpawnRoom.h"
#include "dungeon/Spawner.h"
#include "dungeon/Wall.h"
#include "hazards/Chest.h"
#include "hazards/Fantain.h"
#include "hazards/Obstacle.h"
#include "hazards/ObstacleButton.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace vm {
namespace {

constexpr float kWallHeight = 2.4f;
constexpr float kWallThickness = 0.5f;
// BuildNavMesh shrinks floors and doorways by this much. It has to stay below half of
// kDoorwayWidth, or the doorway strips lose their width.
constexpr float kNavInset = 0.4f;  // agents' centres keep this far from walls

// Yaw that turns +Z (an object's forward) to the side's outward direction.
float SideYaw(Side side) {
    switch (side) {
        case Side::North:
            return 0.0f;
        case Side::East:
            return 90.0f;
        case Side::South:
            return 180.0f;
        case Side::West:
            return 270.0f;
    }
    return 0.0f;
}

// Small factory for the objects of a level. It keeps references to the scene and the module set,
// so it must not outlive them; Build uses it as a local. Positions passed to its helpers are local
// to the given parent.
class RoomMaker {
  public:
    RoomMaker(Scene& scene, const ModuleSet& set) : scene_(scene), set_(set) {}

    GameObject* Child(GameObject* parent, const char* name, const Vec3& local) {
        GameObject* o = scene_.CreateObject(name, parent);
        o->SetLocalPosition(local);
        return o;
    }
    // The size becomes the object's scale, so anything parented to a box would be stretched with
    // it. Parts that need true sizes hang on an unscaled parent instead.
    GameObject* Box(GameObject* parent, const char* name, const Vec3& centre, const Vec3& size,
                    const Vec4& colour) {
        GameObject* o = Child(parent, name, centre);
        o->SetLocalScale(size);
        o->AddComponent<MeshRenderer>(MeshLibrary::Shared().standard().box, colour);
        return o;
    }
    // A solid box collider on a fresh object (layer 0), `size` in world units.
    GameObject* Solid(GameObject* parent, const char* name, const Vec3& centre, const Vec3& size) {
        // The object keeps scale 1 and the size goes into the collider, so looks added below it
        // can use world units. The collider is raised by half its height to put the object's
        // origin on the floor: at height 2.4 its centre is at y 1.2.
        GameObject* o = Child(parent, name, centre);
        o->SetLayer(kWallLayer);
        auto& c = o->AddComponent<BoxCollider>();
        c.size = size;
        c.center = {0.0f, size.y * 0.5f, 0.0f};
        return o;
    }
    // Works on an object that already exists and overwrites its layer, so an object can't keep
    // another layer beside its trigger. The collider stands on the origin as in Solid.
    BoxCollider& Trigger(GameObject* o, const Vec3& size, int layer) {
        o->SetLayer(layer);
        auto& c = o->AddComponent<BoxCollider>();
        c.isTrigger = true;
        c.size = size;
        c.center = {0.0f, size.y * 0.5f, 0.0f};
        return c;
    }

    // One straight wall piece from a to b (room-local, on the floor) with its two looks.
    Wall& WallPiece(GameObject* room, const Vec3& a, const Vec3& b) {
        // The piece must run along X or Z; the longer difference decides which. Its length grows
        // by one wall thickness, a quarter unit past each end, so that pieces meeting at a corner
        // close it: from x -5 to x 5 the box is 10.5 long.
        const Vec3 mid = (a + b) * 0.5f;
        const bool alongX = std::abs(b.x - a.x) > std::abs(b.z - a.z);
        const float len = alongX ? std::abs(b.x - a.x) : std::abs(b.z - a.z);
        const Vec3 size = alongX ? Vec3(len + kWallThickness, kWallHeight, kWallThickness)
                                 : Vec3(kWallThickness, kWallHeight, len + kWallThickness);
        GameObject* o = Solid(room, "Wall", mid, size);
        Wall& wall = o->AddComponent<Wall>();
        GameObject* bad = Child(o, "Bad", Vec3(0.0f));
        GameObject* normal = Child(o, "Normal", Vec3(0.0f));
        const Vec4 badAlt = set_.badWallColour * Vec4(0.85f, 0.85f, 0.85f, 1.0f);
        const Vec4 normalAlt = set_.normalWallColour * Vec4(0.9f, 0.9f, 0.9f, 1.0f);
        // The broken look is 80% of the wall's height, 1.92 of 2.4, and is centred at half of that
        // so it still stands on the floor. The collider keeps the full height.
        const Vec3 low(size.x, size.y * 0.8f, size.z);
        wall.badVariants = {Box(bad, "Cracked", {0, size.y * 0.5f, 0}, size, set_.badWallColour),
                            Box(bad, "Broken", {0, low.y * 0.5f, 0}, low, badAlt)};
        wall.normalVariants = {
            Box(normal, "Plain", {0, size.y * 0.5f, 0}, size, set_.normalWallColour),
            Box(normal, "Banded", {0, size.y * 0.5f, 0}, size, normalAlt)};
        // The room starts in its bad look. Both variants of each look stay active here; Wall's
        // Init methods choose between them.
        normal->SetActive(false);
        wall.badWall = bad;
        wall.normalWall = normal;
        return wall;
    }

    // Walls of one side of the floor: pieces between the openings' gaps.
    void SideWalls(GameObject* room, RoomDung& dung, const PlacedRoom& placed, Side side) {
        // floorSize.y is the depth along Z. Walls follow the floor's edge, which can lie inside
        // the edge of the module's cells.
        const Vec2 half = placed.module->floorSize * 0.5f;
        const Vec3 centre = placed.Centre();
        const bool alongX = side == Side::North || side == Side::South;
        const float edge = (side == Side::North)   ? half.y
                           : (side == Side::South) ? -half.y
                           : (side == Side::East)  ? half.x
                                                   : -half.x;
        const float extent = alongX ? half.x : half.y;
        std::vector<float> gaps;
        for (const auto& o : placed.module->openings) {
            if (o.side != side) continue;
            // Made relative to the room's centre, since the wall pieces are children of the room.
            const Vec3 p = OpeningPoint(placed, o) - centre;
            gaps.push_back(alongX ? p.x : p.z);
        }
        // The walk below goes from the low end to the high end and needs the gaps in that order,
        // whatever order the module lists its openings in.
        std::sort(gaps.begin(), gaps.end());
        auto at = [&](float t) { return alongX ? Vec3(t, 0, edge) : Vec3(edge, 0, t); };
        float from = -extent;
        // Each gap ends one piece and starts the next. With extent 6, a doorway 3 wide and a gap
        // at 0, the pieces are -6 to -1.5 and 1.5 to 6. Pieces of 0.05 or less are dropped, as
        // when a doorway reaches the corner. A side without openings gets one piece over its whole
        // length.
        for (float g : gaps) {
            const float to = g - kDoorwayWidth * 0.5f;
            if (to - from > 0.05f) dung.walls.push_back(&WallPiece(room, at(from), at(to)));
            from = g + kDoorwayWidth * 0.5f;
        }
        if (extent - from > 0.05f) dung.walls.push_back(&WallPiece(room, at(from), at(extent)));
    }

    const ModuleSet& set() const { return set_; }
    Scene& scene() { return scene_; }

  private:
    Scene& scene_;
    const ModuleSet& set_;
};

GameObject* MakeOrFind(Scene& scene, const char* templateId, GameObject* parent, const Vec3& local,
                       const char* model) {
    // A registered template wins; otherwise a plain object gets the model built into it. The plain
    // one carries no gameplay component, which is why the callers look for theirs and add it if it
    // is absent.
    if (PrefabPtr t = PrefabLibrary::Global().Find(templateId)) {
        GameObject* o = scene.Instantiate(t, parent);
        if (o) o->SetLocalPosition(local);
        return o;
    }
    GameObject* o = scene.CreateObject(model, parent);
    o->SetLocalPosition(local);
    ModelLibrary::Build(scene, model, o);
    return o;
}

// The floor of a placed module's connector toward `opening`: from the floor's edge to the
// cell edge, doorway wide (world).
NavRect ConnectorRect(const PlacedRoom& room, const ModuleOpening& o, float inset) {
    // The strip starts `inset` inside the floor's edge because the navigation floor is shrunk by
    // the same amount. With a half depth of 5 and an inset of 0.4, the floor ends at 4.6 and the
    // strip begins at 4.6; starting at 5 would leave a gap between them. The width is narrowed on
    // both sides. Rectangles are given as low X, low Z, high X, high Z.
    const Vec3 edge = OpeningPoint(room, o);
    const Vec3 c = room.Centre();
    const Vec2 half = room.module->floorSize * 0.5f;
    const float w = kDoorwayWidth * 0.5f - inset;
    switch (o.side) {
        case Side::North:
            return {edge.x - w, c.z + half.y - inset, edge.x + w, edge.z};
        case Side::South:
            return {edge.x - w, edge.z, edge.x + w, c.z - half.y + inset};
        case Side::East:
            return {c.x + half.x - inset, edge.z - w, edge.x, edge.z + w};
        case Side::West:
            return {edge.x, edge.z - w, c.x - half.x + inset, edge.z + w};
    }
    return {};
}

}  // namespace

std::unique_ptr<NavMesh> DungeonBuilder::BuildNavMesh(const LayoutPlan& plan, std::string* error,
                                                      std::vector<int>* gateOfLink) {
    // Uses nothing but the plan, so it can run without a scene or a built level.
    NavMeshBuilder nav;
    for (const PlacedRoom& r : plan.rooms) {
        const Vec3 c = r.Centre();
        const Vec2 half = r.module->floorSize * 0.5f - Vec2(kNavInset);
        nav.AddFloor({c.x - half.x, c.z - half.y, c.x + half.x, c.z + half.y});
        // openingLink runs parallel to the module's openings, with a negative value for an unused
        // one. Both rooms of a link add their own strip, and the strips meet at the shared cell
        // edge.
        for (std::size_t i = 0; i < r.openingLink.size(); ++i)
            if (r.openingLink[i] >= 0)
                nav.AddFloor(ConnectorRect(r, r.module->openings[i], kNavInset));
    }
    // The caller's list is emptied first, so that entry i belongs to plan.links[i] even when the
    // list is reused.
    if (gateOfLink) gateOfLink->clear();
    for (const PlacedLink& l : plan.links) {
        const PlacedRoom& p = plan.rooms[std::size_t(l.parent)];
        const ModuleOpening& o = p.module->openings[std::size_t(l.parentOpening)];
        const Vec3 at = OpeningPoint(p, o);
        const bool alongX = o.side == Side::North || o.side == Side::South;
        // The gate lies across the shared cell edge, reaching 0.3 into either room, and is as wide
        // as the narrowed strips. One gate per link is enough, so it is placed from the parent's
        // opening alone.
        const float w = kDoorwayWidth * 0.5f - kNavInset, d = 0.3f;
        const NavRect rect = alongX ? NavRect{at.x - w, at.z - d, at.x + w, at.z + d}
                                    : NavRect{at.x - d, at.z - w, at.x + d, at.z + w};
        const int gate = nav.AddGate(rect, false);
        if (gateOfLink) gateOfLink->push_back(gate);
    }
    return nav.Build({}, error);
}

bool DungeonBuilder::Build() {
    // Comes before the checks, so a Build that fails still leaves the previous level removed.
    Destroy();
    lastError.clear();
    if (!moduleSet || !graph) {
        lastError = "dungeon builder: no module set or no graph";
        Log::Error("{}", lastError);
        return false;
    }
    auto planned = PlanLayout(*graph, *moduleSet, seed);
    if (!planned) {
        lastError = planned.ErrorText();
        Log::Error("{}", lastError);
        return false;
    }
    // The placed rooms hold raw pointers to module definitions got from moduleSet, so the set must
    // stay alive for as long as the plan is used.
    plan = std::move(planned.value());

    Scene& s = scene();
    GameObject* top = s.CreateObject("Dungeon_" + moduleSet->theme, RunScope::Root());
    // Stored before any room is made, because Destroy finds the whole level through this one
    // object.
    root = top;
    RoomMaker make(s, *moduleSet);
    const MeshId box = MeshLibrary::Shared().standard().box;

    std::vector<RoomDung*> rooms;
    // Per link, the door on each side.
    std::vector<Door*> parentDoor(plan.links.size(), nullptr),
        childDoor(plan.links.size(), nullptr);

    for (std::size_t ri = 0; ri < plan.rooms.size(); ++ri) {
        const PlacedRoom& placed = plan.rooms[ri];
        const ModuleDef& m = *placed.module;
        const Vec3 centre = placed.Centre();
        // The planner keeps rooms in graph order, so one index serves both plan.rooms and
        // graph->rooms.
        GameObject* room = s.CreateObject(
            "Room" + std::to_string(ri) + "_" + graph->rooms[ri].id + "_" + m.name, top);
        // The room's origin is the centre of its cells at floor height; the positions below are
        // relative to it.
        room->SetLocalPosition(centre);
        RoomDung& dung = room->AddComponent<RoomDung>();
        dung.roomType = m.roomType;
        dung.posesBonus = m.posesBonus;
        make.Trigger(room, Vec3(m.floorSize.x, 2.0f, m.floorSize.y), kRoomTriggerLayer);
        rooms.push_back(&dung);

        // Floor variants (one of the first two is shown after set-up).
        const Vec3 floorSize(m.floorSize.x, 0.1f, m.floorSize.y);
        // Both slabs are 0.1 thick and centred at -0.05, which puts their top at y 0. They fill
        // the same space, so the second is hidden until one is chosen.
        dung.floor = {
            make.Box(room, "Floor", {0, -0.05f, 0}, floorSize, moduleSet->floorColour),
            make.Box(room, "FloorAlt", {0, -0.05f, 0}, floorSize, moduleSet->floorAltColour)};
        dung.floor[1]->SetActive(false);

        for (Side side : {Side::North, Side::East, Side::South, Side::West})
            make.SideWalls(room, dung, placed, side);

        // Openings: a door each; used ones get their connector floor and side walls.
        std::vector<std::size_t> order;  // the link to the parent first, then children, then unused
        // This order becomes the order of dung.doors. If this room is link 1's child and its
        // openings carry links 4, -1, 1 and 2, the openings are taken as 2, 3, 0, 1. The first
        // room has no parent link, so its list starts with the children.
        for (std::size_t i = 0; i < m.openings.size(); ++i)
            if (placed.openingLink[i] >= 0 &&
                plan.links[std::size_t(placed.openingLink[i])].child == int(ri))
                order.push_back(i);
        std::vector<std::size_t> kids;
        for (std::size_t i = 0; i < m.openings.size(); ++i)
            if (placed.openingLink[i] >= 0 &&
                plan.links[std::size_t(placed.openingLink[i])].parent == int(ri))
                kids.push_back(i);
        // Links are numbered in the order the graph's rooms were placed, so sorting by link puts
        // the children in graph order and not in the module's opening order.
        std::sort(kids.begin(), kids.end(), [&](std::size_t a, std::size_t b) {
            return placed.openingLink[a] < placed.openingLink[b];
        });
        order.insert(order.end(), kids.begin(), kids.end());
        for (std::size_t i = 0; i < m.openings.size(); ++i)
            if (placed.openingLink[i] < 0) order.push_back(i);

        const Vec2 half = m.floorSize * 0.5f;
        for (std::size_t oi : order) {
            const ModuleOpening& o = m.openings[oi];
            const int link = placed.openingLink[oi];
            const Vec3 dir = SideDirection(o.side);
            const Vec3 edge = OpeningPoint(placed, o) - centre;  // on the cell edge
            // Distances from the room's centre toward this side: inner to the edge of the floor,
            // outer to the edge of the cells. With inner 5 and outer 6, the gap in the wall lies 1
            // unit back from the door.
            const float inner = (o.side == Side::North || o.side == Side::South) ? half.y : half.x;
            const float outer =
                kCellSize * 0.5f *
                float((o.side == Side::North || o.side == Side::South) ? m.cellsZ : m.cellsX);
            const Vec3 gapAt = edge - dir * (outer - inner);  // the gap in the floor's wall
            const Quat yaw = QuatFromEuler({0, SideYaw(o.side), 0});

            // The door stands on the cell edge, not in the wall's gap, so the two doors of a link
            // share one point and face opposite ways. Its local +Z points out of the room.
            GameObject* doorObj = make.Child(room, "Door", edge);
            doorObj->SetLocalRotation(yaw);
            make.Trigger(doorObj, {kDoorwayWidth, 2.0f, 0.3f}, kDoorLayer);
            Door& door = doorObj->AddComponent<Door>();
            dung.doors.push_back(&door);

            // The closing wall of the gap.
            GameObject* wallObject =
                make.Solid(room, "DoorWall", gapAt, {kDoorwayWidth, kWallHeight, kWallThickness});
            // Without the turn, the piece would lie along X on the east and west sides too.
            wallObject->SetLocalRotation(yaw);
            make.Box(wallObject, "Look", {0, kWallHeight * 0.5f, 0},
                     {kDoorwayWidth, kWallHeight, kWallThickness}, moduleSet->badWallColour);
            // The closing wall starts shown and the frame below starts hidden, in the same gap.
            // The door gets both through snap, so that one can replace the other.
            door.snap.wallObject = wallObject;

            // The frame of a used opening, with its two looks.
            GameObject* frame = make.Child(room, "DoorFrame", gapAt);
            frame->SetLocalRotation(yaw);
            // Half a post further out than the doorway's edge, so the 0.4 wide posts don't narrow
            // the passage. For a doorway 3 wide they span 1.5 to 1.9 on either side, and the
            // lintel's 3.8 covers both.
            const float post = kDoorwayWidth * 0.5f + 0.2f;
            make.Box(frame, "PostL", {-post, 1.3f, 0}, {0.4f, 2.6f, 0.7f},
                     moduleSet->badWallColour);
            make.Box(frame, "PostR", {post, 1.3f, 0}, {0.4f, 2.6f, 0.7f}, moduleSet->badWallColour);
            GameObject* bad = make.Box(frame, "LintelBad", {0, 2.7f, 0},
                                       {kDoorwayWidth + 0.8f, 0.3f, 0.7f}, palette::kWoodDark);
            GameObject* good = make.Box(frame, "LintelGood", {0, 2.7f, 0},
                                        {kDoorwayWidth + 0.8f, 0.3f, 0.7f}, palette::kGold);
            good->SetActive(false);
            frame->SetActive(false);
            door.snap.doorObject = frame;
            door.badWall = bad;
            door.goodWall = good;

            // An unused opening ends here: it has a door, a closing wall and a hidden frame, but
            // no connector, lock, neighbour or gate.
            if (link < 0) continue;
            // A room is either the child or the parent of a link, so the two rooms fill different
            // arrays and the pass after this loop finds both doors by link index.
            const PlacedLink& l = plan.links[std::size_t(link)];
            (l.child == int(ri) ? childDoor : parentDoor)[std::size_t(link)] = &door;
            // Connector floor and its side walls, from the floor's edge to the cell edge.
            const float len = outer - inner;
            // A floor that reaches the cell edge needs no connector. Otherwise each room builds
            // its own part up to the shared edge.
            if (len > 0.01f) {
                const Vec3 mid = gapAt + dir * (len * 0.5f);
                GameObject* conn = make.Child(room, "Doorway", mid);
                conn->SetLocalRotation(yaw);
                conn->AddComponent<MeshRenderer>(box, moduleSet->floorColour);
                conn->SetLocalScale({kDoorwayWidth, 0.1f, len});
                // Lowered by half its thickness so that its top is level with the room's floor at
                // y 0.
                conn->SetLocalPosition(mid + Vec3(0, -0.05f, 0));
                for (float sideOff : {-1.0f, 1.0f}) {
                    // Half a doorway plus half a wall to the side, which keeps the inner face on
                    // the doorway's edge. The yaw turns that sideways offset to match the opening.
                    const Vec3 across =
                        yaw * Vec3(sideOff * (kDoorwayWidth * 0.5f + kWallThickness * 0.5f), 0, 0);
                    // Parented to the room and not to the connector, whose scale would distort the
                    // wall.
                    GameObject* sw = make.Solid(room, "DoorwayWall", mid + across,
                                                {kWallThickness, kWallHeight, len});
                    sw->SetLocalRotation(yaw);
                    make.Box(sw, "Look", {0, kWallHeight * 0.5f, 0},
                             {kWallThickness, kWallHeight, len}, moduleSet->normalWallColour);
                }
            }
            // A locked door sits on the parent's side; its trigger covers the approach.
            if (l.locked && l.parent == int(ri)) {
                // Negative Z is inside the parent's room, since the door faces outward. The
                // trigger is 3 deep around -1.8, so it spans -3.3 to -0.3 and ends just before the
                // door's own trigger, which begins at -0.15.
                GameObject* lock = make.Child(doorObj, "Lock", {0, 0, -1.8f});
                make.Trigger(lock, {kDoorwayWidth + 1.0f, 2.0f, 3.0f}, kDoorLayer);
                DoorWithKey& dk = lock->AddComponent<DoorWithKey>();
                GameObject* hint = make.Child(lock, "KeyHint", {0, 3.2f, 0});
                ModelLibrary::Build(s, "Key", hint);
                hint->SetActive(false);
                dk.canvas = hint;
                // Stays null on doors without a lock, and on the child's side of a locked link.
                door.doorWithKey = &dk;
            }
        }

        // The room's parts.
        if (m.spawnMarker) make.Child(room, "SpawnRoom", *m.spawnMarker)->AddComponent<SpawnRoom>();
        if (m.finish) {
            GameObject* f = make.Child(room, "Finish", *m.finish);
            make.Trigger(f, {2.0f, 2.0f, 2.0f}, kRoomTriggerLayer);
            f->AddComponent<FinishRoom>();
            make.Box(f, "Portal", {0, 0.05f, 0}, {2.0f, 0.1f, 2.0f}, palette::kMagic);
        }
        if (m.spawner) {
            GameObject* sp = make.Child(room, "Spawner", m.spawner->position);
            Spawner& spawner = sp->AddComponent<Spawner>();
            // The module's area is flat, so its y becomes the depth along Z.
            spawner.areaSize = {m.spawner->area.x, 0.0f, m.spawner->area.y};
            spawner.HandSetting = m.spawner->handSetting;
            spawner.isUnboarding = m.spawner->isUnboarding;
            spawner.roomNumber = m.spawner->roomNumber;
            dung.spawner = &spawner;
        }
        if (m.chest) {
            GameObject* c = MakeOrFind(s, "hazards/chest", room, *m.chest, "Chest");
            // A template may bring its own Chest, with settings a second component would not have,
            // so the existing one is preferred. Traps, the button and the fountain follow the same
            // pattern.
            Chest* chest = c->GetComponent<Chest>();
            if (!chest) chest = &c->AddComponent<Chest>();
            dung.chest = chest;
        }
        std::vector<Ref<Obstacle>> traps;
        for (const ModuleTrap& t : m.traps) {
            const std::string id = "hazards/" + t.model;
            GameObject* o = MakeOrFind(s, id.c_str(), room, t.position, t.model.c_str());
            Obstacle* ob = o->GetComponent<Obstacle>();
            if (!ob) ob = &o->AddComponent<Obstacle>();
            traps.push_back(ob);
        }
        // The room and its button get the same trap list, so the traps have to be collected before
        // the button is made.
        dung.obstacles = traps;
        if (m.button) {
            // The button's template carries its pressed part and its two looks.
            GameObject* b = nullptr;
            if (PrefabPtr t = PrefabLibrary::Global().Find("hazards/ObstacleButton")) {
                b = s.Instantiate(t, room);
                b->SetLocalPosition(*m.button);
            } else {
                b = make.Child(room, "ObstacleButton", *m.button);
                make.Trigger(b, {1.2f, 0.5f, 1.2f}, kRoomTriggerLayer);
                make.Box(b, "Plate", {0, 0.05f, 0}, {1.0f, 0.1f, 1.0f}, palette::kDanger);
            }
            ObstacleButton* btn = b->GetComponent<ObstacleButton>();
            if (!btn) btn = &b->AddComponent<ObstacleButton>();
            btn->obstacles = traps;
            dung.obstacleButton = btn;
        }
        if (m.key) {
            // The key floats 1 unit above its marker.
            GameObject* k = make.Child(room, "Key", *m.key + Vec3(0, 1.0f, 0));
            ModelLibrary::Build(s, "Key", k);
            k->AddComponent<Key>();
        }
        if (m.fountain) {
            GameObject* f = MakeOrFind(s, "hazards/fountain", room, *m.fountain, "Fountain");
            Fantain* fantain = f->GetComponent<Fantain>();
            if (!fantain) fantain = &f->AddComponent<Fantain>();
            // Hidden until something switches it on; the room keeps the pointer for that.
            f->SetActive(false);
            dung.fantain = fantain;
        }
        // Decor follows the room's two looks: rubble is visible from the start and torches begin
        // hidden. The lift of half a box's height makes them stand on their marker.
        for (const Vec3& p : m.badDecor)
            dung.badObj.push_back(make.Box(room, "Rubble", p + Vec3(0, 0.2f, 0),
                                           Vec3(0.8f, 0.4f, 0.6f), palette::kStoneDark));
        for (const Vec3& p : m.goodDecor) {
            GameObject* torch = make.Box(room, "Torch", p + Vec3(0, 0.6f, 0),
                                         Vec3(0.25f, 1.2f, 0.25f), palette::kGold);
            torch->GetComponent<MeshRenderer>()->emissive = Vec3(0.9f, 0.6f, 0.2f);
            torch->SetActive(false);
            dung.goodObj.push_back(torch);
        }
        // Empty named objects that do nothing but mark a position.
        for (const auto& [name, p] : m.views) make.Child(room, name.c_str(), p);
    }

    // Pair the doors of each opening and give them one gate.
    for (std::size_t li = 0; li < plan.links.size(); ++li) {
        Door* a = parentDoor[li];
        Door* b = childDoor[li];
        // A link is paired when both of its rooms have registered a door; one without the other
        // gets neither neighbour nor gate.
        if (!a || !b) continue;
        a->neigbourDoor = b;
        b->neigbourDoor = a;
        // A child of the parent's door, so it takes over that door's place and rotation, and its
        // local X runs across the opening.
        GameObject* g = s.CreateObject("Gate", &a->gameObject());
        Gate& gate = g->AddComponent<Gate>();
        const float w = kDoorwayWidth * 0.5f;
        for (int sideSign : {-1, 1}) {
            GameObject* hinge =
                make.Child(g, sideSign < 0 ? "GateL" : "GateR", {sideSign * w, 0, 0});
            // Turned around so that this hinge's +X also points to the middle. For a doorway 3
            // wide, the left leaf covers -1.5 to 0 and the right one 1.5 back to 0.
            if (sideSign > 0) hinge->SetLocalEulerAngles({0, 180, 0});
            GameObject* leaf = ModelLibrary::Build(s, "GateLeaf", hinge);
            if (leaf) leaf->SetLocalScale({w, 1.0f, 1.0f});
            hinge->SetLayer(kWallLayer);
            // The collider is on the hinge object and reaches from the hinge to the middle, so it
            // turns together with the leaf.
            auto& c = hinge->AddComponent<BoxCollider>();
            c.size = {w, 2.2f, 0.2f};
            c.center = {w * 0.5f, 1.1f, 0.0f};
            (sideSign < 0 ? gate.gateL : gate.gateR) = hinge;
        }
        a->gate = &gate;
        b->gate = &gate;
    }

    std::string error;
    std::vector<int> gateOfLink;
    auto mesh = BuildNavMesh(plan, &error, &gateOfLink);
    // Read here because the mesh is moved into the navigation system further down.
    navPolygons = mesh ? mesh->polyCount() : 0;
    // Gate numbers are handed out before the mesh itself is built, so they are set even if that
    // build fails. Going through the parent's door is enough, as both doors share the gate.
    for (std::size_t li = 0; li < plan.links.size() && li < gateOfLink.size(); ++li)
        if (parentDoor[li] && parentDoor[li]->gate) parentDoor[li]->gate->navGate = gateOfLink[li];
    // Not fatal: the rooms stay, Build still returns true and lastError stays empty. A caller that
    // needs navigation can look for navPolygons being 0.
    if (!mesh)
        Log::Warning("navigation mesh of graph \"{}\" seed {}: {}", graph->name, seed, error);
    // Without a current NavSystem the mesh is simply freed when Build returns.
    if (NavSystem* navSystem = NavSystem::Current(); navSystem && mesh)
        navSystem->SetNavMesh(std::move(mesh));
    return true;
}

void DungeonBuilder::Destroy() {
    // With no level built this does nothing, not even to the navigation mesh, so repeated calls
    // are harmless. The plan and navPolygons keep their last values.
    if (GameObject* r = root.Get()) {
        scene().Destroy(r);
        if (NavSystem* navSystem = NavSystem::Current()) navSystem->ClearNavMesh();
    }
    // Makes IsBuilt false at once, without waiting for the objects to be gone.
    root.Reset();
}

}  // namespace vm
