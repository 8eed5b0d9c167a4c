#include "Runtime/Gameplay/UI/Popup/PopupPlacement.h"

#include <algorithm>
#include <vector>

namespace fenceline::PopupPlacement {
namespace {

Rect Moved(const Rect& rect, Vector2 move) { return {rect.min + move, rect.max + move}; }

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Shifted back onto the screen, as far as it fits.
Vector2 OnScreen(const Rect& path, const Rect& screen, Vector2 move) {
    const Rect moved = Moved(path, move);
    for (int axis = 0; axis < 2; ++axis) {
        if (moved.min[axis] < screen.min[axis])
            move[axis] += screen.min[axis] - moved.min[axis];
        else if (moved.max[axis] > screen.max[axis])
            move[axis] -= std::min(moved.max[axis] - screen.max[axis], moved.min[axis] - screen.min[axis]);
    }
    return move;
}

bool IsClear(const Rect& path, std::span<const Obstacle> obstacles) {
    return std::ranges::none_of(obstacles, [&](const Obstacle& obstacle) { return Overlap(path, obstacle.rect); });
}

/// The moves that take the path just past each obstacle it meets.
void AddPushes(const Rect& path, const Rect& screen, std::span<const Obstacle> obstacles, Vector2 from,
               std::vector<Vector2>& moves) {
    const Rect moved = Moved(path, from);
    for (const Obstacle& obstacle : obstacles) {
        if (!Overlap(moved, obstacle.rect))
            continue;
        const Rect& r = obstacle.rect;
        moves.push_back(OnScreen(path, screen, from + Vector2{r.min.x - moved.max.x, 0}));
        moves.push_back(OnScreen(path, screen, from + Vector2{r.max.x - moved.min.x, 0}));
        moves.push_back(OnScreen(path, screen, from + Vector2{0, r.max.y - moved.min.y}));
        if (!obstacle.isRising)
            moves.push_back(OnScreen(path, screen, from + Vector2{0, r.min.y - moved.max.y}));
    }
}

float Length(Vector2 move) { return move.x * move.x + move.y * move.y; }

} // namespace

Vector2 ClearMove(const Rect& path, const Rect& screen, std::span<const Obstacle> obstacles) {
    constexpr std::size_t SECOND_TRIES = 8;
    const Vector2 stay = OnScreen(path, screen, {});
    std::vector<Vector2> moves{stay};
    AddPushes(path, screen, obstacles, stay, moves);
    std::ranges::sort(moves, {}, Length);
    // One push can land it on something else, so the nearest ones are pushed once more.
    const std::vector<Vector2> first(moves.begin(), moves.begin() + std::min(moves.size(), SECOND_TRIES));
    for (const Vector2& from : first)
        AddPushes(path, screen, obstacles, from, moves);
    std::ranges::sort(moves, {}, Length);
    const auto clear = std::ranges::find_if(moves, [&](Vector2 move) {
        const Rect moved = Moved(path, move);
        return IsClear(moved, obstacles) && OnScreen(path, screen, move) == move;
    });
    return clear == moves.end() ? stay : *clear;
}

} // namespace fenceline::PopupPlacement
