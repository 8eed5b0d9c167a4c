#include "Engine/Navigation/NeighbourGrid.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace fenceline {
namespace {

constexpr float GRID_CELL = 0.4f;

/// The bias keeps coordinates positive, where a cast rounds down.
glm::ivec2 CellAt(const Vector2& position) { return glm::ivec2{position * (1 / GRID_CELL) + 4096.0f}; }

/// The nearest neighbours offered so far, nearest first.
class Neighbours {
public:
    /// A gap less the least that it can be, which is never negative and so orders as its bits do, above the
    /// disc's number. It is never less than the distance between the centres.
    using Key = std::uint64_t;
    static constexpr Key NONE = ~Key{0};

    static Key KeyOf(float gapAboveLeast, int number) {
        return Key{std::bit_cast<std::uint32_t>(gapAboveLeast)} << 32 | static_cast<std::uint32_t>(number);
    }

    /// Without a branch, since in a packed crowd whether one is kept is a toss-up that the processor would often
    /// guess wrong. A key that isn't among the nearest, `NONE` above all, leaves the list as it was.
    void Offer(Key key) {
        for (int i = NeighbourGrid::MOST - 1; i > 0; --i)
            _nearest[i] = std::min(_nearest[i], std::max(_nearest[i - 1], key));
        _nearest[0] = std::min(_nearest[0], key);
    }
    bool IsFull() const { return _nearest.back() != NONE; }
    /// The key of the last, once it is full, as a distance: no disc whose centre is farther can take its place.
    float Farthest() const { return std::bit_cast<float>(static_cast<std::uint32_t>(_nearest.back() >> 32)); }
    int Count() const { return static_cast<int>(std::ranges::find(_nearest, NONE) - _nearest.begin()); }
    int Number(int i) const { return static_cast<int>(_nearest[i] & 0xffffffff); }

private:
    std::array<Key, NeighbourGrid::MOST> _nearest = [] {
        std::array<Key, NeighbourGrid::MOST> none;
        none.fill(NONE);
        return none;
    }();
};

} // namespace

/// A counting sort, so that a search reads its neighbours from one block of memory for each row of cells.
void NeighbourGrid::Sort() {
    _largestRadius = 0;
    _cellStart.fill(0);
    for (const Disc& disc : _discs) {
        ++_cellStart[CellIndex(CellAt(disc.centre))];
        _largestRadius = std::max(_largestRadius, disc.radius);
    }
    int start = 0;
    for (int& cell : _cellStart)
        start += std::exchange(cell, start);

    // Each cell's start moves on to its end as it fills, and is then shifted back.
    _occupants.resize(_discs.size());
    for (const Disc& disc : _discs)
        _occupants[_cellStart[CellIndex(CellAt(disc.centre))]++] = disc;
    std::shift_right(_cellStart.begin(), _cellStart.end() - 1, 1);
    _cellStart[0] = 0;
}

int NeighbourGrid::CellIndex(glm::ivec2 cell) {
    return (cell.y & (GRID_SIDE - 1)) * GRID_SIDE + (cell.x & (GRID_SIDE - 1));
}

NeighbourGrid::Found NeighbourGrid::Nearest(int number, float lookAhead) const {
    const Disc& self = _discs[number];
    const float reach = self.radius + _largestRadius + lookAhead;
    const glm::ivec2 middle = CellAt(self.centre);

    Neighbours nearest;
    // Two that lie on one spot, the other as large as the largest.
    const float leastGap = -(self.radius + _largestRadius);
    // The occupants of the cells from `begin` to `end` of one row, which lie together.
    const auto searchBlock = [&](int begin, int end) {
        for (int i = _cellStart[begin]; i < _cellStart[end + 1]; ++i) {
            const Disc& other = _occupants[i];
            const float range = self.radius + other.radius + lookAhead;
            const float distance = glm::length(other.centre - self.centre);
            const bool isNeighbour = (distance < range) & (other.number != number);
            const float gap = distance - self.radius - other.radius;
            nearest.Offer(isNeighbour ? Neighbours::KeyOf(gap - leastGap, other.number) : Neighbours::NONE);
        }
    };
    // Once there are enough, the search narrows to the farthest of them: a disc whose centre lies farther than its
    // key has a wider gap, however large it is. False when the row lies beyond.
    const auto searchRow = [&](int z) {
        const float bound = nearest.IsFull() ? nearest.Farthest() : reach;
        const glm::ivec2 first = CellAt(self.centre - bound);
        const glm::ivec2 last = CellAt(self.centre + bound);
        if (z < first.y || z > last.y)
            return false;
        const int from = CellIndex({first.x, z});
        const int to = CellIndex({last.x, z});
        const int rowStart = CellIndex({0, z});
        if (last.x - first.x >= GRID_SIDE - 1) { // Each cell of the row once, however far the search reaches.
            searchBlock(rowStart, rowStart + GRID_SIDE - 1);
        } else if (from <= to) {
            searchBlock(from, to);
        } else { // The span wraps round the grid's edge.
            searchBlock(from, rowStart + GRID_SIDE - 1);
            searchBlock(rowStart, to);
        }
        return true;
    };
    // Rows go outward from the disc's own, so that in a packed crowd the nearest soon narrow the search. Each row of
    // the grid is searched once, however far the search reaches.
    for (int offset = 0; offset <= GRID_SIDE / 2; ++offset) {
        const bool isBelowInReach = searchRow(middle.y - offset);
        const bool isAboveInReach = offset > 0 && offset < GRID_SIDE / 2 && searchRow(middle.y + offset);
        if (!isBelowInReach && !isAboveInReach)
            break;
    }

    Found found;
    found._count = nearest.Count();
    for (int i = 0; i < found._count; ++i)
        found._numbers[i] = nearest.Number(i);
    return found;
}

} // namespace fenceline
