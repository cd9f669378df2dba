#pragma once
// Scripted play, for the desktop's --autoplay and the tests that play whole levels. It steers
// the hero only through the input layer, the way a finger would: ScriptedStick holds the primary
// pointer down and drags it, and the floating joystick reads it.
//
// RunAutopilot, once per frame before the engine's frame: fights the nearest living enemy of
// the run that the navigation mesh can reach (walks up to it, then lets go so the hero's own
// attack runs, and fires every unlocked skill that is ready), else walks along the navigation
// mesh to the first room of the run's path not yet completed (its trap button, or its chest,
// once inside), else to the finish room. A hero stuck against something sidesteps for a
// moment; a dead hero is brought back by pressing the defeat window's respawn (free while some
// are left, else for a video, whose close button it presses when the video lets it).

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vm {

class CollectBonus;
class CollectablleEquip;
class DoorWithKey;
class FinishRoom;
class Key;
class ManagerDung;
class RoomDung;
class SkillPanel;

class ScriptedStick {
  public:
    // Where the finger goes down, screen pixels.
    Vec2 anchor{300.0f, 700.0f};
    // Holds the finger down and pushes the stick toward `direction` (x right, y up the screen,
    // which is world +X and +Z for the hero), length at most 1. The first call only presses.
    void Steer(Vec2 direction);
    // Lifts the finger (nothing when it is not down).
    void Release();
    bool held() const { return held_; }

  private:
    bool held_ = false;
};

class RunAutopilot {
  public:
    static constexpr float kFightReach = 1.8f;  // stop walking this close to the enemy
    static constexpr float kSkillReach = 3.5f;  // fire skills with an enemy this close

    // One frame of play; call before Engine::Frame.
    void Tick(float dt);
    // What it is doing, for logs: "fight", "walk 3", "idle", ...
    const std::string& activity() const { return activity_; }
    // Respawn buttons pressed.
    int respawns() const { return respawns_; }

  private:
    // What the pilot walks to besides enemies and rooms. All of it is placed when a dungeon is
    // set up, so it is gathered once per dungeon rather than searched for every frame.
    struct RunTargets {
        Ref<RoomDung> spawn;  // the dungeon the lists belong to
        std::vector<Ref<CollectBonus>> bonuses;
        std::vector<Ref<CollectablleEquip>> equipment;
        std::vector<Ref<Key>> keys;
        std::vector<Ref<DoorWithKey>> lockedDoors;
        std::vector<Ref<FinishRoom>> finishes;
    };
    // Gathers the targets again when the manager's dungeon is not the one they came from.
    void RefreshTargets(ManagerDung& manager);
    std::optional<Vec3> NextGoal(const Vec3& hero);
    void SteerAlong(const Vec3& hero, const Vec3& goal);
    void FireSkills(const Vec3& hero);
    void PressDefeatButtons();

    RunTargets targets_;
    Ref<SkillPanel> skillPanel_;
    ScriptedStick stick_;
    std::string activity_ = "idle";
    int respawns_ = 0;
    // Stuck detection: where the hero was when the last check began.
    Vec3 checkFrom_{0.0f};
    float checkTime_ = 0.0f;
    float sidestepLeft_ = 0.0f;
    Vec2 sidestep_{0.0f};
    uint32_t sidestepCount_ = 0;
};

}  // namespace vm
