#pragma once
// NavSystem: the engine system that owns the navigation mesh and the crowd of agents.
//
// Add it to the engine before the PhysicsWorld (engine.AddSystem<NavSystem>()), so that the
// agents' moves of a physics step are in that step's trigger events. The crowd advances once
// per physics step, by the fixed step: agents stand still at time scale 0 and move in step
// with the character controller and the triggers.
// Give it a mesh with SetNavMesh once the dungeon is built; agents enabled earlier join the
// crowd then. Replacing or clearing the mesh drops every agent's destination.

#include "platform/engine/Engine.h"
#include "platform/nav/NavMesh.h"

#include <memory>
#include <vector>

class dtCrowd;

namespace vm {

class NavMeshAgent;

class NavSystem : public EngineSystem {
  public:
    explicit NavSystem(int maxAgents = 256);
    ~NavSystem() override;
    NavSystem(const NavSystem&) = delete;
    NavSystem& operator=(const NavSystem&) = delete;

    static NavSystem* Current();

    void SetNavMesh(std::unique_ptr<NavMesh> mesh);
    void ClearNavMesh() { SetNavMesh(nullptr); }
    NavMesh* navMesh() const { return mesh_.get(); }
    // Opens or closes a gate of the current mesh.
    void SetGateOpen(int gate, bool open);

    void OnPhysicsStep(float stepSeconds) override;
    // The crowd update alone (benchmarks).
    void UpdateCrowd(float seconds);

    std::size_t agentCount() const { return agents_.size(); }

    // ---- called by NavMeshAgent
    void Attach(NavMeshAgent& agent);
    void Detach(NavMeshAgent& agent);
    bool RequestDestination(NavMeshAgent& agent, const Vec3& destination);
    void ResetPath(NavMeshAgent& agent);
    void ApplyParameters(NavMeshAgent& agent);
    float RemainingDistance(const NavMeshAgent& agent) const;

  private:
    void AddToCrowd(NavMeshAgent& agent);
    void RemoveFromCrowd(NavMeshAgent& agent);
    void RebuildCrowd();

    int maxAgents_;
    std::unique_ptr<NavMesh> mesh_;
    dtCrowd* crowd_ = nullptr;
    std::vector<NavMeshAgent*> agents_;  // enabled agents, in or waiting for the crowd
};

}  // namespace vm
