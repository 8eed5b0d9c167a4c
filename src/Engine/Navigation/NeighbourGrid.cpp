#include "Engine/Navigation/NeighbourGrid.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ranges>
#include <stdexcept>

namespace fenceline {
namespace {

constexpr float GRID_CELL = 0.8f;
constexpr float IN_CELLS = 1 / GRID_CELL;
/// Keeps the cells that a search from within reach reads positive, where a cast rounds down, and puts the grid's
/// edges half a grid from the middle of the world, where a crowd seldom spans them.
constexpr float BIAS = 5120 + 32;
/// Room for rounding in what the search passes over, so that it never passes over a disc that it would keep. Within
/// reach a point in cells is below 2^14, where it is within a thousandth of a cell of the exact sum; this covers two
/// such points and the sums between them.
constexpr float SLACK = 4e-3f;
/// And room for rounding in the sums of gaps, which grows with the sizes added up in them: two radii and a gap, which
/// come to no more than four times the largest radius beside the look-ahead.
constexpr float SLACK_PER_LARGEST = 0x1p-18f;

/// In cells, from a corner far below and to the left.
Vector2 GridPoint(const Vector2& position) { return position * (1 / GRID_CELL) + BIAS; }
glm::ivec2 CellAt(const Vector2& position) { return glm::ivec2{GridPoint(position)}; }

/// The nearest neighbours offered so far, nearest first. Each is a key: a gap, in bits that order as the gap does
/// whatever its sign, above the disc's number.
class Shortlist {
public:
    using Key = std::uint64_t;
    static constexpr Key NONE = ~Key{0};

    static Key KeyOf(float gap, int number) {
        const auto bits = std::bit_cast<std::uint32_t>(gap);
        const std::uint32_t ordered = bits & 0x80000000 ? ~bits : bits | 0x80000000;
        return Key{ordered} << 32 | static_cast<std::uint32_t>(number);
    }

    /// Without a branch, since in a packed crowd whether one is kept is a toss-up that the processor would often
    /// guess wrong. A key that isn't among the nearest, `NONE` above all, leaves the list as it was.
    void Offer(Key key) {
        for (int i = NeighbourGrid::MOST - 1; i > 0; --i)
            _keys[i] = std::min(_keys[i], std::max(_keys[i - 1], key));
        _keys[0] = std::min(_keys[0], key);
    }

    /// In order, as far as `NONE`.
    const std::array<Key, NeighbourGrid::MOST>& Keys() const { return _keys; }

private:
    std::array<Key, NeighbourGrid::MOST> _keys = [] {
        std::array<Key, NeighbourGrid::MOST> none;
        none.fill(NONE);
        return none;
    }();
};

} // namespace

void NeighbourGrid::Refuse(const Vector2& centre, float radius) {
    // Half a grid either side of a centre within reach stays positive, and all of it below 2^14.
    static_assert(BIAS - REACH * IN_CELLS >= GRID_SIDE && BIAS + REACH * IN_CELLS + GRID_SIDE < 16384);
    throw std::invalid_argument{fmt::format("the neighbour grid can't take a disc of radius {} at ({}, {}): it "
                                            "takes radii from 0 to {}, and centres as far from the middle",
                                            radius, centre.x, centre.y, REACH)};
}

/// A counting sort, so that a search reads its neighbours from one block of memory for each row of cells.
void NeighbourGrid::Sort() {
    _largestRadius = 0;
    _bandLargest.fill(0);
    _rowLargest.fill(0);
    _blockLargest.fill(0);
    _cellStart.fill(0);
    for (const Disc& disc : _discs) {
        const glm::ivec2 cell = CellAt(disc.centre);
        ++_cellStart[CellIndex(cell)];
        const float radius = disc.radius;
        _largestRadius = std::max(_largestRadius, radius);
        float& band = _bandLargest[(cell.y & (GRID_SIDE - 1)) / BLOCK];
        band = std::max(band, radius);
        float& row = _rowLargest[cell.y & (GRID_SIDE - 1)];
        row = std::max(row, radius);
        float& block = _blockLargest[CellIndex(cell) / BLOCK];
        block = std::max(block, radius);
    }
    _slack = SLACK + _largestRadius * SLACK_PER_LARGEST;
    // Each cell's start is first its end, and comes down to its start as it fills from there.
    int end = 0;
    for (int& cell : _cellStart)
        cell = end += cell;
    // Room to read, and to write candidates, a few lanes past the last.
    const std::size_t count = _discs.size();
    for (std::vector<float>* field : {&_xs, &_ys, &_radii})
        field->assign(count + LANES - 1, 0);
    _sorted.resize(count);
    _places.resize(count);
    _candidates.resize(count + LANES - 1);
    for (const Disc& disc : std::views::reverse(_discs)) {
        const int i = --_cellStart[CellIndex(CellAt(disc.centre))];
        _sorted[i] = disc;
        _places[disc.number] = i;
        _xs[i] = disc.centre.x;
        _ys[i] = disc.centre.y;
        _radii[i] = disc.radius;
    }
}

int NeighbourGrid::CellIndex(glm::ivec2 cell) {
    return (cell.y & (GRID_SIDE - 1)) * GRID_SIDE + (cell.x & (GRID_SIDE - 1));
}

/// Four at a time and without a branch, since a row holds few. Inline, for the hot loop round it.
[[gnu::always_inline]] inline int NeighbourGrid::Gather(const Disc& self, float beyond, int begin, int end,
                                                        int count) const {
    const int place = _places[self.number];
    using Floats = float __attribute__((ext_vector_type(LANES)));
    using Ints = int __attribute__((ext_vector_type(LANES)));
    const Floats x = self.centre.x;
    const Floats y = self.centre.y;
    static_assert(LANES == 4);
    const Ints lanes{0, 1, 2, 3};
    int* const candidates = _candidates.data();
    for (int i = begin; i < end; i += LANES) {
        Floats xs;
        Floats ys;
        Floats radii;
        std::memcpy(&xs, &_xs[i], sizeof xs);
        std::memcpy(&ys, &_ys[i], sizeof ys);
        std::memcpy(&radii, &_radii[i], sizeof radii);
        const Floats dx = xs - x;
        const Floats dy = ys - y;
        const Floats near = radii + beyond;
        // All ones where near enough, before the end, but for the disc itself.
        const Ints isNear = (dx * dx + dy * dy < near * near) & (lanes < end - i) & (lanes != place - i);
        candidates[count] = i;
        count -= isNear[0];
        candidates[count] = i + 1;
        count -= isNear[1];
        candidates[count] = i + 2;
        count -= isNear[2];
        candidates[count] = i + 3;
        count -= isNear[3];
    }
    return count;
}

NeighbourGrid::Found NeighbourGrid::Nearest(int number, float lookAhead, const Found& guess) const {
    const Disc self = _discs[number];
    // A disc of radius R can be among the nearest only while its centre lies within `self.radius + widest + R`, where
    // `widest` is the widest gap that can take a place: `lookAhead`, or less when six others are already nearer.
    float widest = lookAhead;
    if (guess.size() == MOST) {
        float widestGuessed = -std::numeric_limits<float>::infinity();
        for (const int other : guess) {
            if (static_cast<std::size_t>(other) >= _discs.size() || other == number) {
                widestGuessed = lookAhead;
                break;
            }
            const Disc& disc = _discs[other];
            widestGuessed = std::max(widestGuessed, glm::length(disc.centre - self.centre) - self.radius - disc.radius);
        }
        widest = std::min(widest, widestGuessed);
    }

    // First those whose centres lie near enough, by their squared distance, which is cheap. A row is bounded by the
    // largest disc in it, so that a large disc widens the search only of those near it.
    const Vector2 point = GridPoint(self.centre);
    // The edge between rows nearest the centre: half a grid of rows either side of it lie nearer than their copies.
    const int edge = static_cast<int>(point.y + 0.5f); // NOLINT(bugprone-incorrect-roundings): it is positive.
    const float fromEdge = point.y - static_cast<float>(edge);
    // The most that a centre can lie beyond the other's radius, with room for rounding, and then in cells.
    const float beyond = self.radius + widest + _slack;
    const float reach = beyond * IN_CELLS;
    const float farthest = reach + _largestRadius * IN_CELLS;
    int count = 0;
    // Down from the edge, then up, so that each row of the grid comes once, where it lies nearest the centre.
    for (const int direction : {-1, 1}) {
        const int start = direction < 0 ? edge - 1 : edge;
        float rise = direction < 0 ? fromEdge : -fromEdge; // From the disc's centre to the row, in cells.
        for (int offset = 0; offset < GRID_SIDE / 2 && rise < farthest; ++offset, rise += 1) {
            const int row = (start + direction * offset) & (GRID_SIDE - 1);
            const float across = std::max(rise, 0.0f);
            // A band of rows that the search meets is passed over at once if its largest disc can't reach.
            if (across >= reach + _bandLargest[row / BLOCK] * IN_CELLS) {
                const int rowsLeft = direction < 0 ? row % BLOCK : BLOCK - 1 - row % BLOCK;
                offset += rowsLeft;
                rise += static_cast<float>(rowsLeft);
                continue;
            }
            const float rowReach = reach + _rowLargest[row] * IN_CELLS;
            if (across >= rowReach)
                continue;
            if (rowReach < BLOCK / 2.0f) {
                // A square's width, which at these sizes leaves out few cells that a circle's would.
                const int first = static_cast<int>(point.x - rowReach);
                const int last = static_cast<int>(point.x + rowReach);
                if (!((first ^ last) & -GRID_SIDE)) {
                    const int* const cell = &_cellStart[row * GRID_SIDE];
                    count =
                        Gather(self, beyond, cell[first & (GRID_SIDE - 1)], cell[(last & (GRID_SIDE - 1)) + 1], count);
                    continue;
                }
            }
            count = GatherWide(self, beyond, row, across, rowReach, count);
        }
    }

    // Then by their gaps, in the same sums as everywhere else, so that a disc on the edge of reach is in or out
    // alike.
    Shortlist nearest;
    const int* const candidates = _candidates.data();
    const Disc* const sorted = _sorted.data();
    for (int k = 0; k < count; ++k) {
        const Disc& other = sorted[candidates[k]];
        const float distance = glm::length(other.centre - self.centre);
        const bool isNeighbour = distance < self.radius + other.radius + lookAhead;
        const float gap = distance - self.radius - other.radius;
        nearest.Offer(Shortlist::KeyOf(gap, other.number) | (Shortlist::Key{0} - !isNeighbour));
    }

    Found found;
    for (const Shortlist::Key key : nearest.Keys())
        if (key != Shortlist::NONE)
            found._numbers[found._count++] = static_cast<int>(key & 0xffffffff);
    return found;
}

/// A span of a block or wider, which a large disc in the row or a large searcher makes, or one round the grid's edge.
/// Block by block, so that blocks of small discs narrow it again, and each cell of the row once, however far the
/// search reaches.
int NeighbourGrid::GatherWide(const Disc& self, float beyond, int row, float across, float rowReach, int count) const {
    const float reach = beyond * IN_CELLS;
    const float rowLargest = _rowLargest[row];
    const float x = GridPoint(self.centre).x;
    const int* const cell = &_cellStart[row * GRID_SIDE];
    // Half a grid takes in the whole row.
    constexpr float HALF = GRID_SIDE / 2.0f;
    int first = static_cast<int>(x - std::min(rowReach, HALF));
    int last = static_cast<int>(x + std::min(rowReach, HALF));
    if (last - first >= GRID_SIDE) {
        // Each cell where it lies nearest the centre, so that a block narrowed below keeps the cells that are near.
        first = static_cast<int>(x - (HALF - 0.5f));
        last = first + GRID_SIDE - 1;
    }
    for (int block = first / BLOCK; block <= last / BLOCK; ++block) {
        const int along = block & (BLOCKS_ALONG - 1);
        int from = std::max(first, block * BLOCK);
        int to = std::min(last, block * BLOCK + BLOCK - 1);
        if (const float blockLargest = _blockLargest[row * BLOCKS_ALONG + along]; blockLargest < rowLargest) {
            const float blockReach = reach + blockLargest * IN_CELLS;
            if (across >= blockReach)
                continue;
            const float halfWidth = std::min(std::sqrt(blockReach * blockReach - across * across), HALF);
            from = std::max(from, static_cast<int>(x - halfWidth));
            to = std::min(to, static_cast<int>(x + halfWidth));
            if (from > to)
                continue;
        }
        const int shift = (along - block) * BLOCK;
        count = Gather(self, beyond, cell[from + shift], cell[to + shift + 1], count);
    }
    return count;
}

} // namespace fenceline
