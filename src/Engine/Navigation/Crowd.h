#pragma once

#include "Engine/Navigation/WalkableMesh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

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
    /// Cells along each side of the grid that finds neighbours; it repeats across the world.
    static constexpr int GRID_SIDE = 128;
    static constexpr int CELL_COUNT = GRID_SIDE * GRID_SIDE;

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
        NavAgent* agent;

        bool IsWalking() const { return speed > 0; }
    };

    /// A walker as the search for neighbours reads it, in the order of the grid's cells.
    struct Occupant {
        Vector2 position;
        float radius;
        int walker;
    };

    /// A walker steers by this many of its nearest neighbours at most. More would cost more in a packed crowd, where
    /// those beyond are screened by the nearer ones anyway.
    static constexpr int NEIGHBOURS = 6;

    /// The nearest neighbours offered so far, nearest first, by the gap between their edges and the walker's: of a
    /// small neighbour and a large one, the one that presses harder is the nearer. Of two at the same gap the one
    /// earlier in the list is the nearer, so that the choice never hangs on memory.
    class Neighbours {
    public:
        /// A gap less the least that it can be, which is never negative and so orders as its bits do, above the
        /// walker's number. It is never less than the distance between the centres.
        using Key = std::uint64_t;
        static constexpr Key NONE = ~Key{0};

        static Key KeyOf(float gapAboveLeast, int walker) {
            return Key{std::bit_cast<std::uint32_t>(gapAboveLeast)} << 32 | static_cast<std::uint32_t>(walker);
        }

        /// Without a branch, since in a packed crowd whether one is kept is a toss-up that the processor would often
        /// guess wrong. A key that isn't among the nearest, `NONE` above all, leaves the list as it was.
        void Offer(Key key) {
            for (int i = NEIGHBOURS - 1; i > 0; --i)
                _nearest[i] = std::min(_nearest[i], std::max(_nearest[i - 1], key));
            _nearest[0] = std::min(_nearest[0], key);
        }
        bool IsFull() const { return _nearest.back() != NONE; }
        /// The key of the last, once it is full, as a distance: no walker whose centre is farther can take its place.
        float Farthest() const { return std::bit_cast<float>(static_cast<std::uint32_t>(_nearest.back() >> 32)); }
        int Count() const { return static_cast<int>(std::ranges::find(_nearest, NONE) - _nearest.begin()); }
        int Walker(int i) const { return static_cast<int>(_nearest[i] & 0xffffffff); }

    private:
        std::array<Key, NEIGHBOURS> _nearest = [] {
            std::array<Key, NEIGHBOURS> none;
            none.fill(NONE);
            return none;
        }();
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
    Pressure PressureOn(const Walker& walker) const;
    static int CellIndex(glm::ivec2 cell);
    void SortIntoCells();

    std::vector<NavAgent*> _agents;
    std::vector<Walker> _walkers;
    float _largestRadius = 0;
    /// The occupants of cell c are `_occupants[_cellStart[c]]` up to `_cellStart[c + 1]`: a row of the grid is a block.
    std::vector<Occupant> _occupants;
    std::array<int, CELL_COUNT + 1> _cellStart{};
};

} // namespace fenceline
