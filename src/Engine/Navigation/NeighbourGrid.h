#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <cmath>
#include <vector>

namespace fenceline {

/// Finds, for each of a crowd of discs on the ground, the few others whose edges are nearest its own.
class NeighbourGrid {
public:
    /// A disc hears of this many neighbours at most. More would cost more in a packed crowd, where those beyond are
    /// screened by the nearer ones anyway.
    static constexpr int MOST = 6;
    /// Centres lie within this far of the middle of the world along each axis, where the grid's sums keep the
    /// precision that its search allows for, and radii are no larger.
    static constexpr float REACH = 4000;

    /// The numbers of the neighbours found, nearest first.
    class Found {
    public:
        const int* begin() const { return _numbers.data(); }
        const int* end() const { return _numbers.data() + _count; }
        int size() const { return _count; }

    private:
        friend class NeighbourGrid;
        std::array<int, MOST> _numbers{};
        int _count = 0;
    };

    void Clear() { _discs.clear(); }
    /// Its number is how many were added before it. A disc beyond `REACH` or not a number, whether its centre or its
    /// radius, or one with a radius below zero, is refused with `std::invalid_argument`.
    void Add(const Vector2& centre, float radius) {
        if (!Holds(centre, radius))
            Refuse(centre, radius);
        _discs.push_back({centre, radius, static_cast<int>(_discs.size())});
    }
    /// Whether `Add` takes such a disc.
    static bool Holds(const Vector2& centre, float radius) {
        return std::abs(centre.x) <= REACH && std::abs(centre.y) <= REACH && radius >= 0 && radius <= REACH;
    }
    /// Once all are added, before any are looked for.
    void Sort();

    /// The `MOST` others nearest disc `number` by the gap between their edges, among those whose gap is less than
    /// `lookAhead`. Of two at the same gap the one added first is the nearer, so that the choice never hangs on memory.
    /// `guess` may hold any numbers, such as those found for the disc a moment ago: when they are `MOST` others, the
    /// search looks no farther than the widest of their gaps, which in a crowd that moves little is near.
    Found Nearest(int number, float lookAhead, const Found& guess) const;

private:
    /// Cells along each side of the grid; it repeats across the world.
    static constexpr int GRID_SIDE = 64;
    static constexpr int CELL_COUNT = GRID_SIDE * GRID_SIDE;
    /// Cells along a row, and rows of a band, that share their largest radius.
    static constexpr int BLOCK = 8;
    static constexpr int BLOCKS_ALONG = GRID_SIDE / BLOCK;
    static constexpr int BANDS = GRID_SIDE / BLOCK;

    struct Disc {
        Vector2 centre;
        float radius;
        int number;
    };

    [[noreturn]] static void Refuse(const Vector2& centre, float radius);
    static int CellIndex(glm::ivec2 cell);
    /// Adds to the candidates those near enough in the cells of a row `across` cells from the disc's centre, as far
    /// as `rowReach` cells to either side, and returns their count.
    int GatherWide(const Disc& self, float beyond, int row, float across, float rowReach, int count) const;
    /// Likewise for the sorted discs from `begin` to `end`.
    int Gather(const Disc& self, float beyond, int begin, int end, int count) const;

    /// The first look at the discs near enough reads this many at once.
    static constexpr int LANES = 4;

    std::vector<Disc> _discs;
    /// The discs again in the order of the grid's cells: those of cell c are from `_cellStart[c]` up to
    /// `_cellStart[c + 1]`, and a row of the grid lies together.
    std::vector<Disc> _sorted;
    /// Where each disc is among the sorted, by its number.
    std::vector<int> _places;
    /// And a field to a list, so that the first look at them reads four at a time.
    std::vector<float> _xs;
    std::vector<float> _ys;
    std::vector<float> _radii;
    std::array<int, CELL_COUNT + 1> _cellStart{};
    float _largestRadius = 0;
    /// Room for rounding in how far a search reaches.
    float _slack = 0;
    std::array<float, BANDS> _bandLargest{};
    std::array<float, GRID_SIDE> _rowLargest{};
    std::array<float, CELL_COUNT / BLOCK> _blockLargest{};
    /// Those near enough during a search, as places in the sorted lists; each is met once, so there is room for all.
    mutable std::vector<int> _candidates;
};

} // namespace fenceline
