#include "Runtime/Gameplay/UI/Popup/PopupPlacement.h"

#include <gtest/gtest.h>

namespace fenceline {
namespace {

using PopupPlacement::ClearMove;
using PopupPlacement::Obstacle;

const Rect SCREEN{{0, 0}, {1000, 1000}};

TEST(PopupPlacement, MovesAsLittleAsKeepsThePathOnTheScreenAndClear) {
    struct Case {
        const char* what;
        Rect path;
        std::vector<Obstacle> obstacles;
        Vector2 move;
    };
    const std::vector<Case> cases{
        {"clear", {{400, 400}, {600, 500}}, {}, {0, 0}},
        {"off the left", {{-50, 400}, {150, 500}}, {}, {50, 0}},
        {"into the top", {{400, 950}, {600, 1050}}, {}, {0, -50}},
        {"into a panel on the right", {{700, 400}, {900, 500}}, {{{{880, 300}, {1000, 800}}}}, {-20, 0}},
        {"on one still rising", {{400, 400}, {600, 500}}, {{{{420, 430}, {620, 530}}, true}}, {0, 130}},
        {"just beside one still rising", {{400, 400}, {600, 500}}, {{{{560, 380}, {760, 700}}, true}}, {-40, 0}},
        // A panel on each side of the gap: out over the top of the lower one.
        {"between two panels", {{400, 400}, {600, 500}}, {{{{0, 0}, {500, 480}}}, {{{550, 0}, {1000, 480}}}}, {0, 80}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClearMove(c.path, SCREEN, c.obstacles), c.move) << c.what;
}

// One newer and faster would catch up with it from below.
TEST(PopupPlacement, NeverGoesBelowOneStillRising) {
    const Rect path{{400, 400}, {600, 500}};
    const std::vector<Obstacle> rising{{{{300, 420}, {700, 900}}, true}};
    const Vector2 move = ClearMove(path, SCREEN, rising);
    EXPECT_GE(move.y, 0);
    EXPECT_TRUE(move.x <= -300 || move.x >= 300 || move.y >= 500) << move.x << ", " << move.y;
}

// Nowhere is clear: it stays where it starts, on the screen.
TEST(PopupPlacement, StaysOnTheScreenWhenNothingIsClear) {
    EXPECT_EQ(ClearMove({{-20, 400}, {180, 500}}, SCREEN, std::vector<Obstacle>{{SCREEN}}), (Vector2{20, 0}));
}

} // namespace
} // namespace fenceline
