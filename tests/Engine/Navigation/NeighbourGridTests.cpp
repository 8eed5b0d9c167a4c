#include "Engine/Core/Random.h"
#include "Engine/Navigation/NeighbourGrid.h"
#include "Support/Matchers.h"

namespace fenceline {
namespace {

struct Disc {
    Vector2 centre;
    float radius;
};

/// Every other disc in reach, by gap and then by number: what the grid's search must find.
std::vector<int> NearestOfAll(const std::vector<Disc>& discs, int number, float lookAhead) {
    const Disc& self = discs[number];
    std::vector<std::pair<float, int>> inReach;
    for (int i = 0; i < static_cast<int>(discs.size()); ++i) {
        const float distance = glm::length(discs[i].centre - self.centre);
        if (i != number && distance < self.radius + discs[i].radius + lookAhead)
            inReach.emplace_back(distance - self.radius - discs[i].radius, i);
    }
    std::ranges::sort(inReach);
    std::vector<int> nearest;
    for (int i = 0; i < std::min<int>(NeighbourGrid::MOST, inReach.size()); ++i)
        nearest.push_back(inReach[i].second);
    return nearest;
}

/// A crowd of `count` discs at random in a square of side `side` round the origin, with radii drawn from `radii`.
std::vector<Disc> Crowd(std::uint64_t seed, int count, float side, std::vector<float> radii) {
    RandomGenerator random{seed};
    std::vector<Disc> discs;
    discs.reserve(count);
    for (int i = 0; i < count; ++i)
        discs.push_back({{random.Range(-side / 2, side / 2), random.Range(-side / 2, side / 2)},
                         radii[random.Range(0, static_cast<int>(radii.size()))]});
    return discs;
}

/// Touching neighbours in rows, every gap the same, so that only the numbers part them.
std::vector<Disc> Lattice(int side, float radius) {
    std::vector<Disc> discs;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            discs.push_back({Vector2{column + 0.5f * (row & 1), row * std::sqrt(3.0f) / 2} * (2 * radius), radius});
    return discs;
}

/// Those crowds moved by `by`.
std::vector<Disc> Moved(std::vector<Disc> discs, const Vector2& by) {
    for (Disc& disc : discs)
        disc.centre += by;
    return discs;
}

TEST(NeighbourGrid, FindsTheNearestByTheGapBetweenEdgesAsASearchOfAllWould) {
    const std::vector<float> zombies{0.32f, 0.38f, 0.38f, 0.65f};
    struct Case {
        const char* name;
        std::vector<std::vector<Disc>> crowds;
        float lookAhead;
    };
    std::vector<Case> cases{
        {"equal, packed, walking", {Crowd(1, 400, 7, {0.3f})}, 0.3f},
        {"equal, packed, standing", {Crowd(2, 400, 7, {0.3f})}, 0},
        {"zombies' sizes, packed, walking", {Crowd(3, 600, 9, zombies)}, 0.3f},
        {"zombies' sizes, loose, looking far ahead", {Crowd(4, 300, 20, zombies)}, 0.8f},
        {"mixed, from none to large", {Crowd(5, 400, 10, {0, 0.1f, 0.3f, 0.65f, 1.5f})}, 0.3f},
        {"a few very large among small ones", {Crowd(6, 400, 12, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 4})}, 0.3f},
        {"touching in rows, standing", {Lattice(20, 0.3f)}, 0},
        {"touching in rows, walking", {Lattice(20, 0.3f)}, 0.3f},
        {"spread wider than the grid repeats", {Crowd(7, 500, 140, {0.3f, 0.65f, 6})}, 0.8f},
        // A large disc's span along its row is wider than the grid, and the small one's cell is nearer on the right.
        {"a small one just off the edge of one of radius 20", {{{{0, 0}, 20}, {{20.35f, 0}, 0.3f}}}, 0.8f},
        // The row of the small one's nearer copy lies just over half a grid above, and its other just under below.
        {"one of radius 24.1 half a grid above a small one", {{{{0, 0.6f}, 0.3f}, {{0, 25.72f}, 24.1f}}}, 0.8f},
        {"mixed, far from the middle", {Moved(Crowd(12, 300, 20, {0.3f, 0.65f, 6}), {-3303, 0})}, 0.8f},
    };
    // Where the grid's sums are least precise, and the cells that a search reads nearest zero.
    constexpr float reach = NeighbourGrid::REACH;
    Case corners{"mixed, in each corner of the reach, and one as large as the reach", {}, 0.8f};
    for (const Vector2& corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{1, 1}})
        corners.crowds.push_back(Moved(Crowd(14, 200, 20, {0.3f, 0.65f, 6}), corner * (reach - 10)));
    corners.crowds.push_back(Crowd(15, 300, 20, {0.3f, 0.65f, 6}));
    corners.crowds.back().push_back({{}, reach});
    // Their reach is wider than the grid repeats.
    Case giant{"one of radius 30 far from the crowd", {Crowd(9, 400, 8, zombies)}, 0.3f};
    giant.crowds[0].push_back({{40, -35}, 30});
    cases.push_back(std::move(giant));
    Case ringed{"a ring round one of radius 30", {{{{}, 30}}}, 0.3f};
    RandomGenerator ring{11};
    for (int i = 0; i < 300; ++i) {
        const float angle = ring.Range(0.0f, 2 * glm::pi<float>());
        const float radius = zombies[i % 4];
        const float distance = 30 + radius + ring.Range(-0.2f, 0.3f);
        ringed.crowds[0].push_back({Vector2{std::cos(angle), std::sin(angle)} * distance, radius});
    }
    cases.push_back(std::move(ringed));
    Case stacked{"stacked on a few spots", {Crowd(8, 40, 3, zombies)}, 0.3f};
    for (int i = 0; i < 200; ++i)
        stacked.crowds[0].push_back({stacked.crowds[0][i % 40].centre, zombies[i % 4]});
    cases.push_back(std::move(stacked));
    // At 512 offsets within a cell for each, where its row's span is wider than the grid.
    Case straight{"one of radius 20 or 24 with a lone neighbour straight to +x, anywhere in a cell", {}, 0.8f};
    for (const float radius : {20.0f, 24.0f})
        for (int i = 0; i < 32 * 16; ++i) {
            const Vector2 corner = Vector2{i % 32, i / 32 * 2} * (0.8f / 32);
            straight.crowds.push_back({{corner, radius}, {corner + Vector2{radius + 0.3f + 0.4f, 0}, 0.3f}});
        }
    cases.push_back(std::move(straight));
    Case few{"three of radius 15 to 28 among small ones", {}, 0.8f};
    RandomGenerator large{13};
    for (int i = 0; i < 200; ++i) {
        std::vector<Disc>& crowd = few.crowds.emplace_back(Crowd(100 + i, 150, 60, zombies));
        for (int j = 0; j < 3; ++j)
            crowd.push_back({{large.Range(-30.0f, 30.0f), large.Range(-30.0f, 30.0f)}, large.Range(15.0f, 28.0f)});
    }
    cases.push_back(std::move(few));
    cases.push_back(std::move(corners));

    // The guesses come from a moment before, when each had moved a little and five more stood about, and from
    // another disc's search, as after some have left: out of reach, out of the crowd or the disc itself.
    const auto fill = [](NeighbourGrid& grid, const std::vector<Disc>& discs) {
        grid.Clear();
        for (const Disc& disc : discs)
            grid.Add(disc.centre, disc.radius);
        grid.Sort();
    };
    NeighbourGrid before;
    NeighbourGrid grid;
    RandomGenerator random{10};
    for (const Case& c : cases) {
        std::array<int, 3> mismatches{};
        int picks = 0;
        for (const std::vector<Disc>& discs : c.crowds) {
            std::vector<Disc> moved = discs;
            for (Disc& disc : moved)
                disc.centre += random.InsideUnitCircle() * 0.05f;
            for (int i = 0; i < 5; ++i)
                moved.push_back(moved[i % moved.size()]);
            fill(before, moved);
            std::vector<NeighbourGrid::Found> guesses;
            guesses.reserve(moved.size());
            for (int i = 0; i < static_cast<int>(moved.size()); ++i)
                guesses.push_back(before.Nearest(i, c.lookAhead, {}));

            fill(grid, discs);
            const int count = static_cast<int>(discs.size());
            picks += count;
            for (int i = 0; i < count; ++i) {
                const std::vector<int> expected = NearestOfAll(discs, i, c.lookAhead);
                for (const auto& [guessing, guessOf] : std::array<std::pair<const char*, int>, 3>{
                         {{"no guess", -1}, {"its own a moment before", 0}, {"another's", 1}}}) {
                    const NeighbourGrid::Found found =
                        grid.Nearest(i, c.lookAhead, guessOf < 0 ? NeighbourGrid::Found{} : guesses[i + guessOf]);
                    if (!std::ranges::equal(found, expected) && mismatches[guessOf + 1]++ == 0)
                        ADD_FAILURE() << c.name << ", " << guessing << ", disc " << i << ": found "
                                      << testing::PrintToString(std::vector(found.begin(), found.end()))
                                      << " instead of " << testing::PrintToString(expected);
                }
            }
        }
        EXPECT_EQ(mismatches, (std::array<int, 3>{}))
            << c.name << ", wrong picks with no guess, its own and another's, of " << picks;
    }
}

TEST(NeighbourGrid, RefusesADiscBeyondItsReachOrNotANumberAndKeepsThoseBefore) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    constexpr float reach = NeighbourGrid::REACH;
    NeighbourGrid grid;
    grid.Add({reach, -reach}, 0);
    grid.Add({reach - 0.5f, -reach}, reach);
    for (const auto& [centre, radius] : std::initializer_list<std::pair<Vector2, float>>{{{nan, 0}, 0.3f},
                                                                                         {{0, nan}, 0.3f},
                                                                                         {{reach + 0.01f, 0}, 0.3f},
                                                                                         {{0, -infinity}, 0.3f},
                                                                                         {{}, nan},
                                                                                         {{}, -0.01f},
                                                                                         {{}, reach + 1},
                                                                                         {{}, infinity}})
        EXPECT_THROW(grid.Add(centre, radius), std::invalid_argument) << centre.x << ", " << centre.y << ", " << radius;
    grid.Sort();
    const NeighbourGrid::Found found = grid.Nearest(0, 0, {});
    EXPECT_THAT(std::vector(found.begin(), found.end()), testing::ElementsAre(1));
}

} // namespace
} // namespace fenceline
