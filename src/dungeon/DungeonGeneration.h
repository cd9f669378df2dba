#pragma once
// DungeonGeneration: the dungeon side of a run for the dungeon manager: its two themed builders,
// the layout of the current level (seed and module graph), and the room graph of the built
// dungeon (rooms, the walk from the spawn room to the finish, the walked rooms' enemies, the
// respawn room). It writes the manager's rooms, path, enemies and lastRoom; ManagerDung's calls
// of the same names are its front.

#include "platform/engine/Math.h"

#include <string>

namespace vm {

class DungeonBuilder;
class ManagerDung;
class RoomDung;

class DungeonGeneration {
  public:
    explicit DungeonGeneration(ManagerDung& manager) : m_(manager) {}

    // The builder of a level's theme: green for 6-10, 16-20, 26-30, red otherwise.
    static bool IsGreenLevel(int lvl);
    DungeonBuilder* BuilderFor(int lvl) const;
    // Loads the module graphs and both module sets and makes the two builders (children of the
    // manager's object) if they are missing; false with the errors logged.
    bool EnsureBuilders();
    // Lays out the current level with its theme's builder, seed and graph.
    bool BuildCurrent();
    // After the layout: the room graph, then the pickups' placement.
    void SetUpAfterBuild();
    void InitRooms();
    RoomDung* GetSpawnRoom() const;
    void FindFinish(RoomDung* room);
    void InitEnemy(RoomDung* room);
    std::string DescribePath() const;
    bool DungeonExtent(Vec3& centre, float& size) const;

  private:
    ManagerDung& m_;
};

}  // namespace vm
