#pragma once

#include "Engine/Navigation/AvoidanceQuality.h"
#include "Engine/Navigation/NeighbourGrid.h"
#include "Engine/Navigation/WalkableMesh.h"

namespace fenceline {

class NavAgent;

/// Moves the enabled agents along their routes and round one another.
class Crowd {
public:
    /// How far from walkable ground an agent can be put and still find its way onto it.
    static constexpr float SNAP_DISTANCE = 40;

    void Add(NavAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(_agents, &agent); }

    /// `meshVersion` changes whenever the mesh has.
    void Step(const WalkableMesh& mesh, int meshVersion, float deltaTime);

private:
    /// An agent as the others see it during a step, so that the order of moving doesn't matter.
    struct Walker {
        Vector2 position;
        Vector2 velocity;
        Vector2 heading; ///< Zero while it stands.
        float distance;  ///< To its next corner.
        float speed;
        float radius;
        float squeeze; ///< The share of their usual distance that it doesn't keep from others.
        int priority;
        AvoidanceQuality quality;
        NavAgent* agent;

        bool IsWalking() const { return speed > 0; }
    };

    /// What its neighbours do to a walker.
    struct Pressure {
        Vector2 velocity;   ///< Its own, less what would carry it into them.
        Vector2 push;       ///< Out of those it overlaps.
        float sidestep = 0; ///< To its right, as a share of its speed.
    };

    static bool Locate(NavAgent& agent, const WalkableMesh& mesh, int meshVersion);
    static Walker Aim(NavAgent& agent, const WalkableMesh& mesh, float deltaTime);
    static void Feel(const Walker& self, const Walker& other, float lookAhead, Pressure& pressure);
    static void Move(const Walker& walker, const Pressure& pressure, const WalkableMesh& mesh, float deltaTime);
    Pressure PressureOn(const Walker& walker);

    std::vector<NavAgent*> _agents;
    std::vector<Walker> _walkers; ///< Numbered alike in the grid.
    NeighbourGrid _grid;
    /// The nearest found in the last step for the walker in each place. While no agent joins or leaves they are the
    /// same agent's, and in a crowd that moves little a close guess at its next; otherwise they only cost a wider look.
    std::vector<NeighbourGrid::Found> _nearest;
};

} // namespace fenceline
