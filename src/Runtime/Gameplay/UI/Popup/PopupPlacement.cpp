/*
 * Finds a short move that brings a rectangle onto the screen and clear of obstacles. `ClearMove`
 * gathers candidate pushes in two rounds, sorts them by length and takes the first that passes
 * both tests.
 */
#include "Runtime/Gameplay/UI/Popup/PopupPlacement.h"

#include <algorithm>
#include <vector>

namespace fenceline::PopupPlacement {
namespace {

Rect Moved(const Rect& rect, Vector2 move) { return {rect.min + move, rect.max + move}; }

/// Shifted back onto the screen, as far as it fits.
Vector2 OnScreen(const Rect& path, const Rect& screen, Vector2 move) {
    const Rect moved = Moved(path, move);
    for (int axis = 0; axis < 2; ++axis) {
        // On a screen from 0 to 100, a span of 90 to 120 moves back 20. A span of 10 to 130 moves
        // back only 10, so its low edge stays on screen and the rest hangs over.
        if (moved.min[axis] < screen.min[axis])
            move[axis] += screen.min[axis] - moved.min[axis];
        else if (moved.max[axis] > screen.max[axis])
            move[axis] -= std::min(moved.max[axis] - screen.max[axis], moved.min[axis] - screen.min[axis]);
    }
    return move;
}

bool IsClear(const Rect& path, std::span<const Obstacle> obstacles) {
    return std::ranges::none_of(obstacles, [&](const Obstacle& obstacle) { return path.Overlaps(obstacle.rect); });
}

/// The moves that take the path just past each obstacle it meets.
void AddPushes(const Rect& path, const Rect& screen, std::span<const Obstacle> obstacles, Vector2 from,
               std::vector<Vector2>& moves) {
    const Rect moved = Moved(path, from);
    for (const Obstacle& obstacle : obstacles) {
        if (!moved.Overlaps(obstacle.rect))
            continue;
        const Rect& r = obstacle.rect;
        moves.push_back(OnScreen(path, screen, from + Vector2{r.min.x - moved.max.x, 0}));
        moves.push_back(OnScreen(path, screen, from + Vector2{r.max.x - moved.min.x, 0}));
        moves.push_back(OnScreen(path, screen, from + Vector2{0, r.max.y - moved.min.y}));
        // A rising obstacle offers no way out beneath it, only to its sides or above.
        if (!obstacle.isRising)
            moves.push_back(OnScreen(path, screen, from + Vector2{0, r.min.y - moved.max.y}));
    }
}

} // namespace

Vector2 ClearMove(const Rect& path, const Rect& screen, std::span<const Obstacle> obstacles) {
    constexpr std::size_t SECOND_TRIES = 8;
    constexpr auto shortestFirst = [](Vector2 move) { return SqrLength(move); };
    const Vector2 stay = OnScreen(path, screen, {});
    std::vector<Vector2> moves{stay};
    AddPushes(path, screen, obstacles, stay, moves);
    std::ranges::sort(moves, {}, shortestFirst);
    // One push can land it on something else, so the nearest ones are pushed once more.
    const std::vector<Vector2> first(moves.begin(), moves.begin() + std::min(moves.size(), SECOND_TRIES));
    // Loops over a copy, because `AddPushes` appends to `moves` and may reallocate it.
    for (const Vector2& from : first)
        AddPushes(path, screen, obstacles, from, moves);
    std::ranges::sort(moves, {}, shortestFirst);
    // A move that `OnScreen` would still change is rejected.
    const auto clear = std::ranges::find_if(moves, [&](Vector2 move) {
        const Rect moved = Moved(path, move);
        return IsClear(moved, obstacles) && OnScreen(path, screen, move) == move;
    });
    // With no clear candidate, the path is only brought on screen and may overlap an obstacle.
    return clear == moves.end() ? stay : *clear;
}

} // namespace fenceline::PopupPlacement
