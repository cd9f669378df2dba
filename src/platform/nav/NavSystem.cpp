/*
 * Keeps a Detour crowd in step with the game objects of the enabled agents. Each physics step
 * first places waiting agents and picks up teleports and edited parameters, then advances the
 * crowd, then writes positions, velocities and arrivals back. An agent's crowdIndex_ is its link
 * to the crowd: -1 means it is registered but has no slot, and most calls then do nothing or fail.
 * The crowd refers to the mesh, so both are replaced together and every index is reset with them.
 */
#include "platform/nav/NavSystem.h"

#include "platform/engine/Assert.h"
#include "platform/engine/GameObject.h"
#include "platform/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

namespace vm {
namespace {

NavSystem* gCurrent = nullptr;

constexpr float kMaxAgentRadius = 1.0f;
constexpr float kPlacementRadius = 3.0f;  // how far off the mesh an agent or target may be
constexpr float kArriveEpsilon = 0.05f;
// Smaller horizontal shifts, up to a millimetre, are not taken for a teleport.
constexpr float kTeleportDistance = 1e-3f;
// A destination that moved less than this slides the path's end instead of re-planning.
constexpr float kRetargetSlide = 1.0f;

// Ignores height, since agents and targets are all handled at y = 0.
float FlatDistance(const float* a, const float* b) {
    return std::hypot(b[0] - a[0], b[2] - a[2]);
}

// Clamps the agent's public fields to ranges the crowd accepts; the radius limit is the same one
// the crowd is initialised with. Both ranges scale with the radius: 0.4 gives a neighbour query
// range of 2 m and a path optimisation range of 12 m.
dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent, float speed) {
    dtCrowdAgentParams p{};
    p.radius = std::clamp(agent.radius, 0.01f, kMaxAgentRadius);
    p.height = std::max(agent.height, 0.01f);
    p.maxAcceleration = std::max(agent.acceleration, 0.0f);
    p.maxSpeed = std::max(speed, 0.0f);
    p.collisionQueryRange = p.radius * 5.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 1.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    // Filter 0 is the one RebuildCrowd sets up to keep agents out of closed gates.
    p.queryFilterType = 0;
    return p;
}

}  // namespace

NavSystem::NavSystem(int maxAgents) : maxAgents_(std::max(1, maxAgents)) {
    VM_ASSERT(gCurrent == nullptr);  // one navigation system at a time
    gCurrent = this;
}

NavSystem::~NavSystem() {
    // Agents may outlive the system; with system_ null their later OnDisable and OnDestroy skip
    // Detach instead of calling a dead object.
    for (NavMeshAgent* a : agents_) {
        a->system_ = nullptr;
        a->crowdIndex_ = -1;
    }
    dtFreeCrowd(crowd_);
    if (gCurrent == this) gCurrent = nullptr;
}

NavSystem* NavSystem::Current() {
    return gCurrent;
}

void NavSystem::SetNavMesh(std::unique_ptr<NavMesh> mesh) {
    // Indices belong to the crowd about to be freed. Resetting them also lets AddToCrowd accept
    // the agents again, as it ignores any agent that already has an index.
    for (NavMeshAgent* a : agents_) {
        a->crowdIndex_ = -1;
        a->hasDestination_ = false;
        a->arrived_ = false;
        a->placementReported_ = false;
    }
    // The crowd holds a pointer to the mesh, so it goes before the mesh does.
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    mesh_ = std::move(mesh);
    RebuildCrowd();
}

void NavSystem::RebuildCrowd() {
    if (!mesh_) return;
    crowd_ = dtAllocCrowd();
    VM_ASSERT(crowd_ && crowd_->init(maxAgents_, kMaxAgentRadius, &mesh_->detour()));
    dtQueryFilter* filter = crowd_->getEditableFilter(0);
    filter->setIncludeFlags(kNavWalkable);
    filter->setExcludeFlags(kNavGateClosed);
    // Agents that were enabled before there was a mesh get their slot here.
    for (NavMeshAgent* a : agents_) AddToCrowd(*a);
}

void NavSystem::SetGateOpen(int gate, bool open) {
    VM_CHECK_RETURN(mesh_, , "SetGateOpen: there is no navigation mesh");
    mesh_->SetGateOpen(gate, open);
}

// ---- agents

void NavSystem::Attach(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) != agents_.end()) return;
    agents_.push_back(&agent);
    agent.system_ = this;
    AddToCrowd(agent);
}

void NavSystem::Detach(NavMeshAgent& agent) {
    RemoveFromCrowd(agent);
    std::erase(agents_, &agent);
    agent.system_ = nullptr;
    agent.hasDestination_ = false;
    agent.arrived_ = false;
    agent.placementReported_ = false;
    agent.velocity_ = Vec3(0.0f);
}

void NavSystem::AddToCrowd(NavMeshAgent& agent) {
    if (!crowd_ || agent.crowdIndex_ >= 0) return;
    const Vec3 at = agent.gameObject().position();
    const auto onMesh = mesh_->ClosestPoint(at, kPlacementRadius);
    if (onMesh) {
        const float pos[3] = {onMesh->x, 0.0f, onMesh->z};
        const dtCrowdAgentParams params = ParamsOf(agent, agent.speed_);
        // Returns -1 when no slot is free, which leads to the second message below.
        agent.crowdIndex_ = crowd_->addAgent(pos, &params);
    }
    if (agent.crowdIndex_ >= 0) {
        agent.placementReported_ = false;
        // Stores the object's own position, not the snapped one. For an object 2 m off the mesh,
        // storing the mesh point would make the next step see a 2 m teleport and add the agent all
        // over again.
        agent.written_ = at;
        return;
    }
    // Placement is retried every step; say why it fails once, not fifty times a second.
    if (agent.placementReported_) return;
    agent.placementReported_ = true;
    if (!onMesh)
        Log::Warning("NavMeshAgent on {}: no navigation mesh near ({}, {})",
                     agent.gameObject().name(), at.x, at.z);
    else
        Log::Error("NavMeshAgent on {}: the crowd is full ({} agents)", agent.gameObject().name(),
                   maxAgents_);
}

void NavSystem::RemoveFromCrowd(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

// Tries the cheapest answer first: stay put if already arrived and near enough, then bend the
// current path, and only then look up a polygon and ask for a new plan.
bool NavSystem::RequestDestination(NavMeshAgent& agent, const Vec3& destination) {
    if (!crowd_ || agent.crowdIndex_ < 0) return false;
    dtCrowdAgent* ag = crowd_->getEditableAgent(agent.crowdIndex_);
    const dtQueryFilter* filter = crowd_->getFilter(0);
    const float p[3] = {destination.x, 0.0f, destination.z};
    const bool had = agent.hasDestination_;
    const float stop = std::max(agent.stoppingDistance, kArriveEpsilon);
    // Arrived and the destination is still within reach: stay put (a chased target that
    // shuffles about inside the attack distance).
    if (had && agent.arrived_ && FlatDistance(ag->npos, p) <= stop) {
        // arrived_ stays true, so the agent does not start moving. With stoppingDistance 2, a
        // target that shifts to 1.5 m away only updates the stored destination.
        agent.destination_ = destination;
        return true;
    }
    // Chasing: slide the end of the current path instead of planning a new one.
    if (had && !agent.arrived_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID && !ag->partial &&
        FlatDistance(ag->targetPos, p) < kRetargetSlide &&
        ag->corridor.moveTargetPosition(p, &mesh_->query(), filter)) {
        // moveTargetPosition changes only the corridor. The agent's own target must follow,
        // because the slide test above and RemainingDistance measure against targetPos.
        dtVcopy(ag->targetPos, ag->corridor.getTarget());
        ag->targetRef = ag->corridor.getLastPoly();
        agent.destination_ = destination;
        return true;
    }
    // Most destinations are on the mesh: look close by first.
    dtPolyRef ref = 0;
    float target[3];
    // Extents are half sizes: this box covers 1 m by 1 m on the ground, the far one 6 m by 6 m.
    // The filter hides closed gates from both searches.
    const float nearExtents[3] = {0.5f, 1.0f, 0.5f};
    const float farExtents[3] = {kPlacementRadius, 2.0f, kPlacementRadius};
    mesh_->query().findNearestPoly(p, nearExtents, filter, &ref, target);
    if (!ref) mesh_->query().findNearestPoly(p, farExtents, filter, &ref, target);
    // Leaves before any state changes, so a target off the mesh keeps the previous destination in
    // force.
    if (!ref) return false;
    agent.hasDestination_ = true;
    agent.arrived_ = false;
    agent.destination_ = destination;
    // This only queues the request; the path is planned during later crowd updates.
    return crowd_->requestMoveTarget(agent.crowdIndex_, ref, target);
}

void NavSystem::ResetPath(NavMeshAgent& agent) {
    agent.hasDestination_ = false;
    agent.arrived_ = false;
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->resetMoveTarget(agent.crowdIndex_);
}

void NavSystem::ApplyParameters(NavMeshAgent& agent) {
    if (!crowd_ || agent.crowdIndex_ < 0) return;
    const dtCrowdAgentParams params = ParamsOf(agent, agent.speed_);
    crowd_->updateAgentParameters(agent.crowdIndex_, &params);
}

// Adds up the legs from the agent through its known corners. Legs of 3 m and 4 m, with a last
// corner that is not the path's end and lies 2 m from the target, give 9 m.
float NavSystem::RemainingDistance(const NavMeshAgent& agent) const {
    if (!crowd_ || agent.crowdIndex_ < 0 || !agent.hasDestination_ || agent.arrived_) return 0.0f;
    const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
    // Until a path is ready there are no corners to follow, so the straight line stands in.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners == 0)
        return FlatDistance(ag->npos, ag->targetPos);
    float length = 0.0f;
    const float* from = ag->npos;
    for (int i = 0; i < ag->ncorners; ++i) {
        length += FlatDistance(from, &ag->cornerVerts[i * 3]);
        from = &ag->cornerVerts[i * 3];
    }
    // Only the next few corners are known; the rest is counted as a straight line.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        length += FlatDistance(from, ag->targetPos);
    return length;
}

// ---- the step

void NavSystem::OnPhysicsStep(float stepSeconds) {
    if (!crowd_) return;
    // An object moved by someone else since the last step has been teleported.
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0) {
            // A fresh placement already uses current parameters and sets written_, so the checks
            // below can be skipped.
            AddToCrowd(*a);
            continue;
        }
        const Vec3 at = a->gameObject().position();
        if (std::hypot(at.x - a->written_.x, at.z - a->written_.z) > kTeleportDistance) {
            // Rejoining creates a crowd agent without a target, so an unfinished trip must be
            // requested again. An agent that had arrived stays arrived.
            const bool had = a->hasDestination_ && !a->arrived_;
            RemoveFromCrowd(*a);
            AddToCrowd(*a);
            if (had) RequestDestination(*a, a->destination_);
        }
        ApplyParameters(*a);  // radius, acceleration and the like may have been edited
    }
    UpdateCrowd(stepSeconds);
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0) continue;
        const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
        GameObject& object = a->gameObject();
        const Vec3 pos(ag->npos[0], 0.0f, ag->npos[2]);
        object.SetPosition(pos);
        // Must match what was just set, or the next step would take the crowd's own move for a
        // teleport.
        a->written_ = pos;
        a->velocity_ = Vec3(ag->vel[0], 0.0f, ag->vel[2]);
        // At 0.1 m/s or less the agent keeps its facing, as so small a velocity gives no steady
        // direction.
        if (a->updateRotation && glm::length(a->velocity_) > 0.1f)
            object.SetRotation(LookRotation(a->velocity_));
        // Arrival: DetourCrowd would keep pushing towards the target; stop it here.
        if (a->hasDestination_ && !a->arrived_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
            !ag->partial &&
            RemainingDistance(*a) <= std::max(a->stoppingDistance, kArriveEpsilon)) {
            // hasDestination_ stays set, so hasArrived() turns true and hasPath() false. Partial
            // paths never get here: an agent waiting at a closed gate has not arrived.
            a->arrived_ = true;
            crowd_->resetMoveTarget(a->crowdIndex_);
        }
    }
}

void NavSystem::UpdateCrowd(float seconds) {
    if (crowd_) crowd_->update(seconds, nullptr);
}

}  // namespace vm
